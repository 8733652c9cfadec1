/*
 * Derives the popup's captions and visibility flags from the node's path and whether it is a root.
 * Every entry starts visible, and checks for root nodes, the paper bin and the resubmissions then
 * switch groups of entries off.
 */
#include "CategoryMenuState.h"

#include "CategoryNames.h"

namespace {
const QString NewMainCaption = QStringLiteral("Hauptkategorie hinzufügen");
const QString RenameCaption = QStringLiteral("Umbenennen");
const QString DeleteCaption = QStringLiteral("Löschen");
const QString NewSubCaption = QStringLiteral("Unterkategorie hinzufügen");

QString nameOf(const QString &path)
{
    // The text after the last "\", or the whole path when it has none: "Arbeit\Kunden" gives
    // "Kunden".
    return path.section(u'\\', -1);
}
} // namespace

CategoryMenuState CategoryMenuState::forPopup(const Node &node, bool showAllInNode)
{
    CategoryMenuState state;
    state.nodeCaption = nameOf(node.path);
    state.newMainCaption = NewMainCaption;
    state.renameCaption = RenameCaption;
    state.deleteCaption = DeleteCaption;
    state.newSubCaption = NewSubCaption;

    // Only a root offers a new main category. At root level, the pseudo category and the paper bin
    // also lose rename, delete and new sub-category.
    if (node.isRoot) {
        // The pseudo category and the paper bin are no categories one could rename or extend.
        if (node.path == CategoryNames::All || node.path == CategoryNames::PaperBin) {
            state.renameVisible = state.deleteVisible = state.newSubVisible = false;
        }
    } else {
        state.newMainVisible = false;
    }

    // The paper bin keeps only its caption and "empty paper bin". Every other node hides that
    // entry and offers "show all in node" only when it has children.
    if (node.path == CategoryNames::PaperBin) {
        state.newMainVisible = state.renameVisible = state.deleteVisible = state.newSubVisible = false;
        state.assignIconVisible = state.catchFromClipboardVisible = state.showAllInNodeVisible = false;
    } else {
        state.emptyPaperBinVisible = false;
        state.showAllInNodeVisible = node.hasChildren;
        state.showAllInNodeChecked = showAllInNode;
    }

    // The resubmissions keep only the show-all toggle. Being a root, they would otherwise still
    // offer a new main category.
    if (node.path == CategoryNames::Resubmissions) {
        state.newMainVisible = state.renameVisible = state.deleteVisible = state.newSubVisible = false;
        state.assignIconVisible = state.catchFromClipboardVisible = false;
    }
    return state;
}

bool CategoryMenuState::nodeCommandsEnabled(const Node &node)
{
    // The same test the popup applies to roots: false only for the pseudo category and the paper
    // bin at root level.
    return !node.isRoot || (node.path != CategoryNames::All && node.path != CategoryNames::PaperBin);
}
