/*
 * Checks how note rows are drawn and what facts feed the drawing. `NoteRowDelegate::rowLook` turns
 * a row's facts, its index, the highlight state, the options and a palette into text and
 * background colours plus bold and italic flags. `marks` and `titleWidth` place icon marks in a
 * 200-pixel title cell. `NoteListModel` hands each row's facts out through `RowFactsRole`. The
 * delegate cases are tables run in a loop under `SCOPED_TRACE`, so a failure names its case. The
 * model tests fill a `Session`'s store, show the notes in its view and refresh the model for a
 * category before reading any facts.
 */
#include "app/Session.h"
#include "views/CategoryNames.h"
#include "views/NoteListModel.h"
#include "views/NoteRowDelegate.h"

#include <QPalette>
#include <gtest/gtest.h>

namespace {

using Facts = NoteListModel::RowFacts;
using Mark = NoteRowDelegate::Mark;

// Grey is the background the table expects behind every current row, whether it is highlighted or
// not.
const QColor Grey(128, 128, 128);
const QColor Tooltip(255, 255, 225);
const QColor HighlightText(Qt::yellow);
const QColor WindowText(Qt::darkGreen);

// Only three roles are set, and the expected colours in the table come from them: `WindowText` for
// plain text, `ToolTipBase` for odd grid rows and `HighlightedText` for a highlighted current row.
QPalette fixedPalette()
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, WindowText);
    palette.setColor(QPalette::ToolTipBase, Tooltip);
    palette.setColor(QPalette::HighlightedText, HighlightText);
    return palette;
}

// `hasResubmission` is set to the same value as `resubmissionView`, so each resubmission case here
// also has a resubmission on its note.
Facts facts(bool current, bool marked, bool resubmissionView = false, bool unread = false)
{
    Facts result;
    result.current = current;
    result.marked = marked;
    result.resubmissionView = resubmissionView;
    result.hasResubmission = resubmissionView;
    result.unreadResubmission = unread;
    return result;
}

// One row-look case: a label, the inputs passed to `rowLook` and the four expected results. An
// invalid `QColor` as background means the row gets no background of its own.
struct LookCase
{
    const char *what;
    Facts facts;
    int row;
    bool highlighted;
    // Written as three booleans in brace order; the case names use the first for grid colours and
    // the second for a bold font, and `textTop` ties the third to taller rows.
    NoteRowDelegate::Options options;
    QColor text;
    QColor background;
    bool bold;
    bool italic;
};

// Marked rows stay red even when highlighted. Grid colours give odd rows the tooltip colour and
// even rows white, except row 0. A current row that is not highlighted turns black under grid
// colours. Resubmission rows are blue unless current, and unread ones are bold; with the bold-font
// option read ones turn bold and unread ones also italic.
const LookCase LookCases[] = {
    {"plain row", facts(false, false), 3, false, {}, WindowText, QColor(), false, false},
    {"current row", facts(true, false), 3, true, {}, HighlightText, Grey, false, false},
    {"marked row keeps red when selected", facts(false, true), 3, true, {}, Qt::red, QColor(), false, false},
    {"marked current row", facts(true, true), 0, true, {}, Qt::red, Grey, false, false},
    {"grid colours, odd row", facts(false, false), 3, false, {true, false, false}, WindowText, Tooltip, false,
     false},
    {"grid colours, even row", facts(false, false), 2, false, {true, false, false}, WindowText, Qt::white, false,
     false},
    {"grid colours leave row 0", facts(false, false), 0, false, {true, false, false}, WindowText, QColor(), false,
     false},
    {"grid colours, marked odd row", facts(false, true), 1, false, {true, false, false}, Qt::red, Tooltip, false,
     false},
    {"grid colours, current row unhighlighted", facts(true, false), 1, false, {true, false, false}, Qt::black,
     Grey, false, false},
    {"unread resubmission", facts(false, false, true, true), 1, false, {}, Qt::blue, QColor(), true, false},
    {"read resubmission", facts(false, false, true, false), 1, false, {}, Qt::blue, QColor(), false, false},
    {"unread resubmission, bold font", facts(false, false, true, true), 1, false, {false, true, false}, Qt::blue,
     QColor(), true, true},
    {"read resubmission, bold font", facts(false, false, true, false), 1, false, {false, true, false}, Qt::blue,
     QColor(), true, false},
    {"current resubmission is not blue", facts(true, false, true, true), 1, false, {}, WindowText, Grey, false,
     false},
};

TEST(NoteRowDelegateTest, RowColoursFollowMarksCurrentRowAndSettings)
{
    for (const LookCase &c : LookCases) {
        SCOPED_TRACE(c.what);
        // A fresh palette is built for each case, so no case can change the colours another case
        // sees.
        const NoteRowDelegate::Look look =
            NoteRowDelegate::rowLook(c.facts, c.row, c.highlighted, c.options, fixedPalette());
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.bold, c.bold);
        EXPECT_EQ(look.italic, c.italic);
    }
}

// -1 for `privacy` or `resubmission` stands for no such mark, as the "no marks" case shows.
Facts withMarks(bool files, bool pictures, int privacy, int resubmission, bool current = false)
{
    Facts result;
    result.current = current;
    result.hasFiles = files;
    result.hasPictures = pictures;
    result.privacyIcon = privacy;
    result.resubmissionIcon = resubmission;
    return result;
}

// Each expected `Mark` pairs a number taken from the facts with the point where it is drawn.
// `titleWidth` is the room left for the title text.
struct MarksCase
{
    const char *what;
    Facts facts;
    QVector<Mark> marks;
    int titleWidth;
};

// A title cell 200 pixels wide with the text 2 pixels below its top.
const MarksCase MarksCases[] = {
    {"no marks", withMarks(false, false, -1, -1), {}, 179},
    // The title ends 2 pixels before the leftmost mark on the right.
    {"pictures and resubmission", withMarks(false, true, -1, 68), {{37, {2, 3}}, {68, {180, 3}}}, 155},
    {"privacy pushes the resubmission left", withMarks(false, false, 62, 67), {{62, {180, 3}}, {67, {162, 3}}},
     137},
    {"files on the current row", withMarks(true, false, -1, 67, true), {{34, {2, 2}}, {67, {162, 3}}}, 137},
    {"files and pictures", withMarks(true, true, -1, -1), {{25, {2, 2}}, {37, {182, 3}}}, 157},
    {"files, pictures, privacy and resubmission", withMarks(true, true, 27, 68),
     {{25, {2, 2}}, {27, {180, 2}}, {37, {162, 3}}, {68, {142, 3}}}, 117},
    {"files and privacy", withMarks(true, false, 27, 68), {{25, {2, 2}}, {27, {180, 2}}, {68, {162, 3}}}, 137},
};

TEST(NoteRowDelegateTest, MarksKeepTheirPlacesAroundTheTitle)
{
    for (const MarksCase &c : MarksCases) {
        SCOPED_TRACE(c.what);
        // `marks` is given the cell width of 200 and a text top of 2; `titleWidth` only needs the
        // width.
        EXPECT_EQ(NoteRowDelegate::marks(c.facts, 200, 2), c.marks);
        EXPECT_EQ(NoteRowDelegate::titleWidth(c.facts, 200), c.titleWidth);
    }
    // Taller rows move the text and the marks one pixel down.
    EXPECT_EQ(NoteRowDelegate::textTop({false, false, true}), 3);
    // With a text top of 3 the pictures mark moves from (2, 3) to (2, 4).
    EXPECT_EQ(NoteRowDelegate::marks(withMarks(false, true, -1, -1), 200, 3), (QVector<Mark>{{37, {2, 4}}}));
}

// The model reads a row's facts from its note: which icons, whether it is current, how the view
// treats resubmissions.
class NoteRowFactsTest : public ::testing::Test
{
protected:
    // Appends a note to the session's store. The `ID` is one more than the current note count, so
    // the notes get IDs 1, 2, 3 in order.
    int addNote(const QString &title, const QString &automation, const QString &privacy = QString())
    {
        TNotiz note;
        note.ID = session.store().notes().count() + 1;
        note.Stichwort = title;
        note.Automation = automation;
        note.Sichtschutz = privacy;
        return session.store().notes().append(note);
    }

    Facts factsOf(int row) const
    {
        // Reads the row's facts as a `QVariant` under `RowFactsRole` and converts them back to
        // `RowFacts`.
        return model.index(row, 0).data(NoteListModel::RowFactsRole).value<Facts>();
    }

    Session session;
    // Members initialise in declaration order, so `session` exists before the model is built on
    // its store; swapping the two lines would hand the model a store that is not yet constructed.
    NoteListModel model{session.store()};
};

TEST_F(NoteRowFactsTest, IconsAndResubmissionStateComeFromTheNote)
{
    // Character code 2 separates the parts of the `Automation` string: a date, then two
    // single-digit fields. With "0", "0" note A yields mark 67 and counts as unread; with "1", "1"
    // note B yields 68 and counts as read.
    const QChar sep(2);
    addNote(QStringLiteral("A"), QStringLiteral("01.02.2025") + sep + u'0' + sep + u'0', QStringLiteral("-1"));
    addNote(QStringLiteral("B"), QStringLiteral("01.02.2025") + sep + u'1' + sep + u'1', QStringLiteral("0"));
    addNote(QStringLiteral("C"), QString());
    // The view must list the notes and have a current position before `refresh`, because the model
    // reads its rows and the `current` flag from the view.
    session.store().showInView({0, 1, 2});
    session.store().view().setCurrentPosition(1);
    // Refreshing for the resubmissions category is what sets `resubmissionView` in every row's
    // facts.
    model.refresh(CategoryNames::Resubmissions);

    const Facts a = factsOf(0);
    EXPECT_EQ(a.privacyIcon, 62);
    EXPECT_EQ(a.resubmissionIcon, 67);
    EXPECT_TRUE(a.unreadResubmission);
    EXPECT_TRUE(a.resubmissionView);
    EXPECT_FALSE(a.current);
    const Facts b = factsOf(1);
    EXPECT_EQ(b.privacyIcon, -1);
    EXPECT_EQ(b.resubmissionIcon, 68);
    EXPECT_FALSE(b.unreadResubmission);
    EXPECT_TRUE(b.current);
    const Facts c = factsOf(2);
    // Note C has an empty `Automation` string, so it gets no resubmission mark and no
    // resubmission.
    EXPECT_EQ(c.resubmissionIcon, -1);
    EXPECT_FALSE(c.hasResubmission);

    // With a password the privacy mark is the locked one; other categories draw rows plainly.
    session.store().setStoredPassword(QStringLiteral("geheim"));
    // The facts are only recomputed on `refresh`, so the new password shows up after this call.
    model.refresh(QStringLiteral("Privat"));
    EXPECT_EQ(factsOf(0).privacyIcon, 27);
    EXPECT_FALSE(factsOf(0).resubmissionView);
    // Reversed, the rows show the view from its other end.
    session.store().setTextSortDown(false);
    // With the sort reversed, note A moves from row 0 to row 2. Current position 1 is the middle
    // of three rows, so row 1 stays current.
    model.refresh(QStringLiteral("Privat"));
    EXPECT_EQ(factsOf(2).privacyIcon, 27);
    EXPECT_TRUE(factsOf(1).current);
}

TEST_F(NoteRowFactsTest, TheEmptyViewRowHasNoFacts)
{
    // An empty paper bin still has a row 0: it carries the display text but no facts.
    model.refresh(CategoryNames::PaperBin);
    EXPECT_FALSE(model.index(0, 0).data(NoteListModel::RowFactsRole).isValid());
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Der Papierkorb ist leer."));
}

} // namespace
