/*
 * Lists each program notice key from the settings as a check box, ticked when that notice is
 * shown. On OK it writes every box back as that notice's switch in one settings transaction. The
 * dialog closes only when that transaction commits; otherwise a warning appears and it stays open.
 */
#include "Tf_ProgInf.h"

#include "Interaction.h"
#include "OptionsTexts.h"
#include "app/AppSettings.h"
#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "app/WindowUtilities.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

Tf_ProgInf::Tf_ProgInf(AppSettings &settings, Interaction &ui, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_ui(ui),
      clbProgInfos(WidgetBuilding::named(new QListWidget(this), "clbProgInfos"))
{
    setObjectName(QStringLiteral("f_ProgInf"));
    setWindowTitle(OptionsTexts::ProgInfCaption);
    // Keys appear in the order the settings return them, and each item's text is the key itself,
    // which accept uses to write the switch back.
    for (const QString &key : m_settings.programNoticeKeys()) {
        auto *item = new QListWidgetItem(key, clbProgInfos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_settings.programNoticeShown(key) ? Qt::Checked : Qt::Unchecked);
    }
    auto *label = new QLabel(OptionsTexts::ProgInfLabel, this);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(clbProgInfos, 1);
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    resize(420, 320);
    ApplyStandardFont(this);
}

void Tf_ProgInf::accept()
{
    SettingsFile::Transaction settingsWrite(m_settings.file());
    for (int row = 0; row < clbProgInfos->count(); ++row) {
        // The result of each setter is ignored: the writes only join the transaction, and the
        // commit below reports for all of them.
        const QListWidgetItem *item = clbProgInfos->item(row);
        (void)m_settings.setProgramNoticeShown(item->text(), item->checkState() == Qt::Checked);
    }
    // When the switches cannot be stored the dialog stays open, so the choice is not lost unseen.
    if (const Status stored = settingsWrite.commit(); !stored) {
        WarnOnFailure(m_ui, stored);
        return;
    }
    QDialog::accept();
}
