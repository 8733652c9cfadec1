/*
 * Builds the save dialog of a capture and moves a CaptureChoice in and out of it. fill shows a
 * choice and choice reads it back, including the drop-down's current entries. setStorageList
 * refills the drop-down and keeps the typed directory. The format radio buttons switch the
 * compression controls on for JPEG only. Save accepts and Cancel rejects; the caller reads choice
 * after each accept and decides whether to run the dialog again.
 */
#include "Tf_GetScan.h"

#include "Interaction.h"
#include "app/Hints.h"
#include "app/WidgetBuilding.h"
#include "attachments/CaptureTexts.h"
#include "store/ButtonRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using WidgetBuilding::named;

Tf_GetScan::Tf_GetScan(Interaction &ui, std::function<void()> showHelp, QWidget *parent)
    : QDialog(parent), m_ui(ui)
{
    setObjectName(QStringLiteral("f_GetScan"));
    setWindowTitle(CaptureTexts::SaveDialogCaption);

    edScan_Name = named(new QLineEdit, "edScan_Name");
    edLaydownDir = named(new QComboBox, "edLaydownDir");
    // NoInsert keeps a typed directory out of the list on Enter; the list changes only through
    // setStorageList or the remove entry.
    edLaydownDir->setEditable(true);
    edLaydownDir->setInsertPolicy(QComboBox::NoInsert);
    auto *bnSearch = named(new QPushButton(QStringLiteral("...")), "bnSearch");
    SetHint(bnSearch, CaptureTexts::ChooseDirectory);
    PopLaydownDir = named(new QMenu(this), "PopLaydownDir");
    QAction *removeEntry = PopLaydownDir->addAction(CaptureTexts::RemoveEntry);
    removeEntry->setObjectName(QStringLiteral("mnu_RemoveEntry"));
    // The entry field of the combo box has a menu of its own; ours replaces it there too.
    for (QWidget *target : std::initializer_list<QWidget *>{edLaydownDir, edLaydownDir->lineEdit()}) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint &at) { PopLaydownDir->popup(target->mapToGlobal(at)); });
    }

    rbBitmap = named(new QRadioButton(CaptureTexts::Bitmap), "rbBitmap");
    rbJpeg = named(new QRadioButton(CaptureTexts::Jpeg), "rbJpeg");
    seScannCompress = named(new QSpinBox, "seScannCompress");
    // Compression is a percentage from 0 to 100.
    seScannCompress->setRange(0, 100);
    lbCompress = named(new QLabel(CaptureTexts::CompressLabel), "lbCompress");
    auto *seAnzahl = named(new QSpinBox, "seAnzahl");
    // The count of scanner pages is limited to 1 to 99 and, like its labels just below, stays
    // disabled.
    seAnzahl->setRange(1, 99);
    auto *lbAnzahl = named(new QLabel(CaptureTexts::CountLabel), "lbAnzahl");
    lbAnzahl->setBuddy(seAnzahl);
    auto *lbAnzahlSuffix = named(new QLabel(CaptureTexts::CountSuffix), "lbAnzahlSuffix");
    for (QWidget *scannerOnly : std::initializer_list<QWidget *>{seAnzahl, lbAnzahl, lbAnzahlSuffix})
        scannerOnly->setEnabled(false);

    auto *bnStart = named(new QPushButton(CaptureTexts::Save), "bnStart");
    bnStart->setDefault(true);
    auto *bnEsc = named(new QPushButton(CaptureTexts::Cancel), "bnEsc");
    auto *bnHelp = named(new QPushButton(CaptureTexts::Help), "bnHelp");
    auto *bnSaveOptions = named(new QPushButton(CaptureTexts::Standard), "bnSaveOptions");
    // The defaults button is shown but never enabled.
    bnSaveOptions->setEnabled(false);

    auto *directoryRow = new QHBoxLayout;
    directoryRow->addWidget(edLaydownDir, 1);
    directoryRow->addWidget(bnSearch);
    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(rbBitmap);
    formatRow->addWidget(rbJpeg);
    formatRow->addWidget(seScannCompress);
    formatRow->addWidget(lbCompress);
    formatRow->addStretch();
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(seAnzahl);
    countRow->addWidget(lbAnzahlSuffix);
    countRow->addStretch();
    auto *form = new QFormLayout;
    form->addRow(CaptureTexts::NameLabel, edScan_Name);
    auto *lbLaydownDir = new QLabel(CaptureTexts::DirectoryLabel);
    lbLaydownDir->setBuddy(edLaydownDir);
    form->addRow(lbLaydownDir, directoryRow);
    form->addRow(formatRow);
    form->addRow(lbAnzahl, countRow);
    auto *rows = new QVBoxLayout(this);
    rows->addLayout(form);
    rows->addLayout(ButtonRow({bnStart, bnEsc, bnHelp, bnSaveOptions}));
    // Width 520, height whatever the layout needs.
    resize(520, sizeHint().height());

    connect(bnSearch, &QPushButton::clicked, this, &Tf_GetScan::bnSearchClick);
    connect(removeEntry, &QAction::triggered, this, &Tf_GetScan::mnu_RemoveEntryClick);
    // toggled fires on both checking and unchecking rbBitmap; since the two radio buttons exclude
    // each other, switching to JPEG is caught too.
    connect(rbBitmap, &QRadioButton::toggled, this, &Tf_GetScan::rbFormatClick);
    connect(bnStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnEsc, &QPushButton::clicked, this, &QDialog::reject);
    // The help callback is moved into the connection and runs on each click.
    connect(bnHelp, &QPushButton::clicked, this, std::move(showHelp));
}

void Tf_GetScan::fill(const CaptureChoice &choice)
{
    edScan_Name->setText(choice.name);
    // The list is set first, since setStorageList restores the text that was there before; the
    // directory text is then set over it.
    setStorageList(choice.storageList);
    edLaydownDir->setEditText(choice.directory);
    (choice.format == SavedPictureFormat::Bitmap ? rbBitmap : rbJpeg)->setChecked(true);
    // Called directly, because checking rbJpeg while rbBitmap was never checked emits no toggled
    // from rbBitmap, and the compression controls would keep their old state.
    rbFormatClick();
    seScannCompress->setValue(choice.compressPercent);
}

void Tf_GetScan::setStorageList(const QStringList &list)
{
    // Clearing the combo box also clears its text; it is saved here and put back after refilling.
    const QString text = edLaydownDir->currentText();
    edLaydownDir->clear();
    edLaydownDir->addItems(list);
    edLaydownDir->setEditText(text);
}

CaptureChoice Tf_GetScan::choice() const
{
    CaptureChoice choice;
    choice.name = edScan_Name->text();
    // currentText is the edited text, which may be a directory that is not in the list.
    choice.directory = edLaydownDir->currentText();
    choice.format = rbBitmap->isChecked() ? SavedPictureFormat::Bitmap : SavedPictureFormat::Jpeg;
    choice.compressPercent = seScannCompress->value();
    // The storage list is the drop-down as the user left it, with removed entries missing.
    for (int row = 0; row < edLaydownDir->count(); ++row)
        choice.storageList << edLaydownDir->itemText(row);
    return choice;
}

void Tf_GetScan::bnSearchClick()
{
    Interaction::FileRequest request;
    request.caption = CaptureTexts::ChooseDirectory.trimmed();
    request.startDirectory = edLaydownDir->currentText();
    // Cancelling the chooser leaves the directory text unchanged.
    if (const std::optional<QString> chosen = m_ui.directoryName(request))
        edLaydownDir->setEditText(*chosen);
}

void Tf_GetScan::mnu_RemoveEntryClick()
{
    const QString text = edLaydownDir->currentText();
    // Only an entry matching the field's text exactly, with case, is removed; a text not in the
    // list does nothing.
    const int row = edLaydownDir->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        return;
    edLaydownDir->removeItem(row);
    // Removing the entry on show would put the next one into the field; the text stays as it was.
    edLaydownDir->setEditText(text);
}

void Tf_GetScan::rbFormatClick()
{
    // JPEG whenever Bitmap is not checked.
    const bool jpeg = !rbBitmap->isChecked();
    seScannCompress->setEnabled(jpeg);
    lbCompress->setEnabled(jpeg);
}
