#include "NoticeDialog.h"

#include "QtInteraction.h"
#include "Texts.h"
#include "Tf_Info.h"
#include "app/SettingsFile.h"

void ShowNotice(const QString &text, const QString &key, SettingsFile &settings, QtInteraction &ui)
{
    if (!settings.readBool(Texts::NoticeSection, key, true))
        return;
    Tf_Info dialog(text, ui.dialogParent());
    ui.runModal(dialog);
    // A settings file that cannot be written only means the notice comes again next time.
    (void)settings.writeBool(Texts::NoticeSection, key, !dialog.showNotAgain());
}
