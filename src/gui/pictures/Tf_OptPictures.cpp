/*
 * Builds a small dialog with one combo box of zoom entries, preselected from the stored standard
 * view, and stores the chosen entry on Ok. A failed store shows a warning with its reason and
 * keeps the dialog open.
 */
#include "Tf_OptPictures.h"

#include "Interaction.h"
#include "PictureTexts.h"
#include "app/AppSettings.h"
#include "app/Texts.h"
#include "app/WidgetBuilding.h"
#include "app/WindowUtilities.h"
#include "attachments/PictureZoom.h"
#include "store/ButtonRow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

Tf_OptPictures::Tf_OptPictures(AppSettings &settings, Interaction &ui, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_ui(ui),
      cbStdView(WidgetBuilding::named(new QComboBox(this), "cbStdView"))
{
    setObjectName(QStringLiteral("f_OptPictures"));
    setWindowTitle(PictureTexts::OptionsCaption);
    cbStdView->addItems(PictureZoom::entries());
    // The stored setting is passed through PictureZoom::standardView before it is selected in the
    // list.
    cbStdView->setCurrentText(PictureZoom::standardView(m_settings.pictureStandardView()));

    auto *explanation = new QLabel(PictureTexts::OptionsExplanation, this);
    explanation->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(PictureTexts::OptionsLabel, this));
    layout->addWidget(cbStdView);
    layout->addWidget(explanation);
    layout->addStretch();
    layout->addLayout(OkCancelRow(*this, Texts::ButtonOkAccel, Texts::ButtonCancel));
    resize(360, 180);
    ApplyStandardFont(this);
}

void Tf_OptPictures::accept()
{
    // When the setting cannot be stored the dialog stays open, so the choice is not lost unseen.
    if (const Status stored = m_settings.setPictureStandardView(cbStdView->currentText()); !stored) {
        m_ui.warn(PictureTexts::OptionsNotStored + QStringLiteral("\n\n") + stored.error());
        return;
    }
    // Reached only after a successful store, so only then does Ok close the dialog.
    QDialog::accept();
}
