/*
 * Lists the favourites of another notes file, in the order of file.items(), so a row number
 * indexes the items directly. Choosing a row shows its text read-only in Memo1. For a private
 * note, the privacy panel covers the memo from the same grid cell, and the padlock appears for a
 * scrambled one. OK or a double click copies the current row's text to the clipboard and closes.
 * The placement is loaded on construction and saved in done, which every close passes through. The
 * dialog only references the FavouriteFile, so the file must outlive it.
 */
#include "Tf_FavCopy.h"

#include "app/Texts.h"
#include "app/WindowPlacementIO.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"
#include "views/FavouriteFile.h"
#include "views/FavouriteTexts.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The privacy screen's colours and padlock, as the editor shows them.
const QColor PrivacyColour(234, 234, 213);
// A Qt resource path, so the picture is read from the compiled-in resources.
const QString LockPicture = QStringLiteral(":/icons/padlock-128.png");
constexpr int LockSize = 64;
} // namespace

Tf_FavCopy::Tf_FavCopy(const FavouriteFile &file, Interaction &ui, SettingsFile &settings, QWidget *parent)
    : QDialog(parent), m_file(file), m_ui(ui), m_settings(settings), lbNotiz(new QListWidget(this)),
      Memo1(new QPlainTextEdit(this)), Panel4(new QFrame(this)), Image1(new QLabel(Panel4))
{
    setObjectName(QStringLiteral("f_FavCopy"));
    setWindowTitle(FavouriteTexts::CopyCaption);
    lbNotiz->setObjectName(QStringLiteral("lbNotiz"));
    // One row per item and in the same order, so lbNotizClick and copyChosen can use the row as
    // the item index.
    for (const FavouriteFile::Item &item : file.items())
        lbNotiz->addItem(item.caption);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);

    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->setAutoFillBackground(true);
    // Auto-fill paints the Window colour as the panel's background; the red WindowText colours the
    // panel's caption.
    QPalette cover = Panel4->palette();
    cover.setColor(QPalette::Window, PrivacyColour);
    cover.setColor(QPalette::WindowText, Qt::red);
    Panel4->setPalette(cover);
    auto *coverCaption = new QLabel(FavouriteTexts::PrivacyPanel, Panel4);
    coverCaption->setAlignment(Qt::AlignCenter);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A large drawing, scaled down to the lock's place, so the padlock stays sharp.
    Image1->setPixmap(QPixmap(LockPicture));
    Image1->setScaledContents(true);
    Image1->setFixedSize(LockSize, LockSize);
    auto *coverLayout = new QVBoxLayout(Panel4);
    coverLayout->addStretch(1);
    coverLayout->addWidget(coverCaption);
    coverLayout->addWidget(Image1, 0, Qt::AlignHCenter);
    coverLayout->addStretch(1);
    // The panel stays hidden until a private item is chosen.
    Panel4->hide();

    // The panel lies over the memo, in the same cell.
    auto *textArea = new QGridLayout;
    textArea->addWidget(Memo1, 0, 0);
    // Panel4 was created after Memo1 among the dialog's children, so where both fill the cell it
    // is drawn on top.
    textArea->addWidget(Panel4, 0, 0);
    auto *listLabel = new QLabel(FavouriteTexts::CopyListLabel, this);
    listLabel->setBuddy(lbNotiz);
    auto *textLabel = new QLabel(FavouriteTexts::CopyTextLabel, this);
    textLabel->setBuddy(Memo1);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(lbNotiz, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(textLabel);
    right->addLayout(textArea, 1);
    columns->addLayout(left, 1);
    // With stretch factors 1 and 2, the list gets a third of the width and the text two thirds.
    columns->addLayout(right, 2);
    auto *bnOk = new QPushButton(Texts::ButtonOk, this);
    bnOk->setObjectName(QStringLiteral("bnOk"));
    bnOk->setDefault(true);
    auto *bnCancel = new QPushButton(Texts::ButtonCancel, this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(ButtonRow({bnOk, bnCancel}));

    connect(lbNotiz, &QListWidget::currentRowChanged, this, &Tf_FavCopy::lbNotizClick);
    connect(lbNotiz, &QListWidget::itemDoubleClicked, this, &Tf_FavCopy::copyChosen);
    connect(bnOk, &QPushButton::clicked, this, &Tf_FavCopy::copyChosen);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting the first row fires currentRowChanged, so its text shows at once. On an empty list
    // the row stays -1 and lbNotizClick returns.
    lbNotiz->setCurrentRow(0);

    resize(560, 360);
    ApplyStandardFont(this);
    // Without a stored placement the dialog opens centred on its parent, as Qt places it.
    LoadWindowPlacement(this, m_settings, FavouriteTexts::CopyPlacementKey, false);
}

void Tf_FavCopy::done(int result)
{
    // done runs for OK, Cancel and Escape alike, so the placement is saved on every close.
    SaveWindowPlacement(this, m_settings, FavouriteTexts::CopyPlacementKey, m_ui);
    QDialog::done(result);
}

void Tf_FavCopy::lbNotizClick()
{
    const int row = lbNotiz->currentRow();
    if (row < 0)
        return;
    // at() throws for an index outside the items; the rows were filled one-to-one from them.
    const FavouriteFile::Item &item = m_file.items().at(std::size_t(row));
    Memo1->setPlainText(FavouriteFile::shownText(item));
    Panel4->setVisible(item.isPrivate);
    // Image1 is a child of Panel4, so the padlock can only appear while the panel itself is shown.
    Image1->setVisible(item.isScrambled());
}

void Tf_FavCopy::copyChosen()
{
    const int row = lbNotiz->currentRow();
    if (row >= 0) {
        // Without copy text the clipboard is left as it was; the dialog still closes.
        if (const std::optional<QString> text = m_file.copyText(row, m_ui))
            QGuiApplication::clipboard()->setText(*text);
    }
    accept();
}
