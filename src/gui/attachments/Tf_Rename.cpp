/*
 * Builds a dialog that gets a new path for a linked file. The user either types the whole path
 * into edNew, or builds it from a directory chosen or typed in edPath plus a file name in edFName.
 * A change in either side rewrites the other side. The m_following flag stops those rewrites from
 * triggering one another in a loop. The caller reads newPath() and renameFile() after the dialog
 * is accepted.
 */
#include "Tf_Rename.h"

#include "Interaction.h"
#include "app/FieldHelpers.h"
#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "attachments/FileGrid.h"
#include "attachments/LinkedFileInfo.h"
#include "store/ButtonRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("Verknüpfung (ggfls. auch Datei) umbennen...");
const QString BrowseCaption = QStringLiteral("Dateiverknüpfung bzw. Datei umbennen...");
const QString AllFilesFilter = QStringLiteral("Alle Dateien (*)");

} // namespace

// The text is set last, after every connection is in place, so edNewChange fills the directory and
// file-name fields from `oldPath` before the dialog is first shown.
Tf_Rename::Tf_Rename(const QString &oldPath, const QStringList &directories, Interaction &ui, QWidget *parent)
    : QDialog(parent), m_ui(ui)
{
    using WidgetBuilding::named;
    setObjectName(QStringLiteral("f_Rename"));
    setWindowTitle(Caption);
    edOld = named(new QLineEdit(oldPath), "edOld");
    edOld->setEnabled(false);
    edFName = named(new QLineEdit, "edFName");
    edPath = named(new QComboBox, "edPath");
    edPath->setEditable(true);
    edPath->setInsertPolicy(QComboBox::NoInsert);
    edPath->addItems(directories);
    edNew = named(new QLineEdit, "edNew");
    auto *SpeedButton1 = named(new QPushButton(QStringLiteral("...")), "SpeedButton1");
    cbRenameFile = named(
        new QCheckBox(QStringLiteral("Auch Datei auf Datenträger entspechend umbenennen / verschieben")),
        "cbRenameFile");
    lbFileNotThere = named(new QLabel(QStringLiteral("(Datei im angegebenen Verzeichnis nicht vorhanden!)")),
                           "lbFileNotThere");
    // The option to move the file on disk as well is offered only when the linked file exists.
    // Otherwise it starts unticked and disabled, and the note explaining why is shown.
    const bool fileThere = LinkedFileExists(oldPath);
    cbRenameFile->setChecked(fileThere);
    cbRenameFile->setEnabled(fileThere);
    lbFileNotThere->setVisible(!fileThere);

    auto *newRow = new QHBoxLayout;
    newRow->addWidget(edNew, 1);
    newRow->addWidget(SpeedButton1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Bisherige Dateiverknüpfung"), edOld);
    form->addRow(QStringLiteral("Dateiname:"), edFName);
    form->addRow(QStringLiteral("Verzeichnis:"), edPath);
    form->addRow(QStringLiteral("Neue Bezeichnung:"), newRow);
    auto *ok = named(new QPushButton(Texts::ButtonOkAccel), "BitBtn1");
    ok->setDefault(true);
    auto *cancel = named(new QPushButton(Texts::ButtonCancel), "BitBtn2");
    auto *rows = new QVBoxLayout(this);
    rows->addLayout(form);
    rows->addWidget(cbRenameFile);
    rows->addWidget(lbFileNotThere);
    rows->addLayout(ButtonRow({ok, cancel}));
    resize(560, sizeHint().height());

    connect(edNew, &QLineEdit::textChanged, this, &Tf_Rename::edNewChange);
    connect(edFName, &QLineEdit::textChanged, this, &Tf_Rename::partChange);
    connect(edPath, &QComboBox::editTextChanged, this, &Tf_Rename::partChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tf_Rename::SpeedButton1Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    edNew->setText(oldPath);
}

QString Tf_Rename::newPath() const
{
    return edNew->text();
}

// Also requires the box to be enabled, so a missing file gives false even if the box were ticked.
bool Tf_Rename::renameFile() const
{
    return cbRenameFile->isEnabled() && cbRenameFile->isChecked();
}

// Splits the full path into its parts. The file name is whatever follows the directory's length.
// For example, if LinkDirectory gives "/a/b/" for "/a/b/c.jpg", the name becomes "c.jpg". The flag
// is raised around both writes because each one would otherwise call partChange, which would
// overwrite edNew in turn.
void Tf_Rename::edNewChange()
{
    if (m_following)
        return;
    const QString path = edNew->text();
    const QString directory = LinkDirectory(path);
    m_following = true;
    edPath->setEditText(directory);
    edFName->setText(path.mid(directory.size()));
    m_following = false;
}

// Joins the directory and the name with exactly one separating slash. The guard keeps the edNew
// write from calling edNewChange and splitting the path straight back into the fields being
// edited.
void Tf_Rename::partChange()
{
    if (m_following)
        return;
    m_following = true;
    edNew->setText(WithTrailingSlash(edPath->currentText()) + edFName->text());
    m_following = false;
}

// When edNew already holds a path, the file dialog opens in that path's directory with its file
// name filled in. A cancelled dialog returns no value and leaves the field unchanged.
void Tf_Rename::SpeedButton1Click()
{
    Interaction::FileRequest request;
    request.caption = BrowseCaption;
    request.filter = AllFilesFilter;
    if (!edNew->text().isEmpty()) {
        const QFileInfo current(edNew->text());
        request.startDirectory = current.path();
        request.defaultName = current.fileName();
    }
    // The user may name a file that is not there yet: the place the linked file moves to.
    request.confirmOverwrite = false;
    if (const std::optional<QString> chosen = m_ui.saveFileName(request))
        edNew->setText(*chosen);
}
