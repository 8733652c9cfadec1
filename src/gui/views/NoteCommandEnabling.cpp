#include "NoteCommandEnabling.h"

#include "app/MainMenu.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace {

using Facts = NoteCommandEnabling::Facts;

// The controls of each condition, in the order they are applied.
struct Group
{
    bool (*holds)(const Facts &);
    std::initializer_list<const char *> names;
};

const Group Groups[] = {
    {[](const Facts &f) { return f.on; },
     {"MNU_Edit", "MNU_AdresseLoeschen", "MNU_Export", "MNU_Report", "mnu_Zoom", "mnu_Property", "mnu_ShowSubKat",
      "mnu_PrintActNote", "Wiedervorlage1", "mnu_FindBrokenLinks", "AlsDateispeichern1", "Auswahl1", "AuswahlTemp1",
      "AufWindowsDesktoplegen1", "mnu_AddFavoriten", "mnu_RemoveFavoriten", "hc1", "bnHaftie", "bnEdit", "bnMin",
      "bnInternet", "bnFilter", "bnPrint", "bnSave", "bnWV", "cbSichtschutz", "memo1", "pc1", "mnuMain_SendEMail",
      "bnEmail"}},
    {[](const Facts &f) { return f.collectionHasNotes; },
     {"bnFindNext", "txtSuchen", "Edit2", "cboAnsicht", "bnSelect", "mnu_Space", "mnu_KatTree",
      "Internetverbindungherstellen1", "mnu_Speichern", "Speichernunter1", "Kopiespeichernunter1", "Markierung1",
      "MNU_Notiz", "Ansicht1"}},
    {[](const Facts &f) { return f.fileOpen; },
     {"bnAdd", "bnCatchClipboard", "bnPassword", "mnu_close", "MNU_AdresseNeu", "NeueKurznotiz1", "mnu_Kategorie",
      "mnu_AusAblage", "AusZwischenablagenderungen1", "MNU_Import"}},
};

// Switched on when the collection holds a live note, after the groups above: they are usable even
// while the list is empty. They are never switched off here once a group above switched them on,
// so that saving stays possible when every note is in the paper bin.
const std::initializer_list<const char *> LiveNoteNames = {
    "Alleanzeigen1", "Auswahl1", "bnSelect", "bnFind", "Suchen1", "bnSave", "bnFilter", "mnu_KatFromFile"};

// The entry of this name, added switched off when there is none yet.
bool &stateOf(std::vector<std::pair<QString, bool>> &states, const QString &name)
{
    const auto found =
        std::find_if(states.begin(), states.end(), [&name](const auto &state) { return state.first == name; });
    return found == states.end() ? states.emplace_back(name, false).second : found->second;
}

} // namespace

namespace NoteCommandEnabling {

std::vector<std::pair<QString, bool>> states(const Facts &facts)
{
    std::vector<std::pair<QString, bool>> result;
    for (const Group &group : Groups) {
        const bool on = group.holds(facts);
        for (const char *name : group.names)
            stateOf(result, QString::fromLatin1(name)) = on;
    }
    for (const char *name : LiveNoteNames) {
        bool &state = stateOf(result, QString::fromLatin1(name));
        state = facts.hasLiveNote || state;
    }
    return result;
}

QStringList EnableNoteCommands(const Facts &facts, const MainMenu &menu, QWidget &window)
{
    QStringList missing;
    for (const auto &[name, on] : states(facts)) {
        if (menu.setEntryEnabled(name, on))
            continue;
        QWidget *control = window.findChild<QWidget *>(name);
        if (!control) {
            missing << name;
            continue;
        }
        control->setEnabled(on);
        if (auto *editor = qobject_cast<QPlainTextEdit *>(control); editor && !facts.on) {
            // Emptying the editor only tidies the display; no note's text may follow it.
            const QSignalBlocker quiet(editor);
            editor->clear();
        }
    }
    return missing;
}

} // namespace NoteCommandEnabling
