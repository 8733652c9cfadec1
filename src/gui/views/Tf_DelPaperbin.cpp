/*
 * Asks the user to confirm emptying the paper bin for good. It shows a warning icon beside the
 * caller's question, a checkbox for also deleting linked files, and the caller's file counts below
 * it. "Ja" accepts and "Abbrechen" rejects; the caller reads the result and then deleteFiles.
 */
#include "Tf_DelPaperbin.h"

#include "app/Texts.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
const QString Caption = QStringLiteral("Endgültiges entleeren des Papierkorbs bestätigen");
const QString DeleteFiles = QStringLiteral("Auch verknüpfte Dateien löschen!");
} // namespace

Tf_DelPaperbin::Tf_DelPaperbin(const QString &info, const QString &filesInfo, QWidget *parent)
    : QDialog(parent), ckDeleteFiles(new QCheckBox(DeleteFiles, this))
{
    setObjectName(QStringLiteral("f_DelPaperbin"));
    setWindowTitle(Caption);

    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The platform's standard warning icon, drawn at 48×48 pixels.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    // The copy is needed because replace changes the string in place. Carriage returns in the
    // question become line breaks, so the label wraps the text where the caller broke it.
    auto *lbInfo = new QLabel(QString(info).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));
    lbInfo->setWordWrap(true);
    auto *lbFilesInfo = new QLabel(filesInfo, this);
    lbFilesInfo->setObjectName(QStringLiteral("lbFilesInfo"));
    ckDeleteFiles->setObjectName(QStringLiteral("ckDeleteFiles"));

    auto *bnYes = new QPushButton(Texts::ButtonYes, this);
    bnYes->setObjectName(QStringLiteral("bnYes"));
    bnYes->setDefault(true);
    auto *bnCancel = new QPushButton(Texts::ButtonCancel, this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    connect(bnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(lbInfo, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ckDeleteFiles);
    layout->addWidget(lbFilesInfo);
    layout->addLayout(ButtonRow({bnYes, bnCancel}));
    // Keeps the wrapped question from becoming a tall, narrow column.
    setMinimumWidth(420);
    ApplyStandardFont(this);
}

// Reads the checkbox as it stands, whether the dialog was accepted or not. The caller must check
// the result first.
bool Tf_DelPaperbin::deleteFiles() const
{
    return ckDeleteFiles->isChecked();
}
