#pragma once

#include <QString>

// The texts of the status bar's panels for the note list: the record count `IDText`, the
// selection `pnAuswahl` and the marked count `pMarked`.
namespace StatusPanelTexts {

// " * 3 von 10 / 25": the modified marker, the current row counted from 1 (0 for an empty view),
// the number of notes in the view and the number of live notes.
QString idText(bool modified, int row, int viewCount, int liveCount);
// The selection text for the note shown: "Kategorie = " and its category.
QString selectionText(const QString &kategorie);
// The selection panel's text: a blank and the selection text, nothing for an empty one. The panel
// is a label without a mnemonic, so an "&" in a category is shown as it stands; doubling it, as a
// label with a mnemonic would need, would show two.
QString auswahlText(const QString &selectionText);
// The marked count followed by " ma", and the count read back from such a text (0 when there is
// none to read).
QString markedText(int count);
int markedCount(const QString &markedText);

} // namespace StatusPanelTexts
