#include "EditingRig.h"
#include "common/ElidedLabel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

// The pictures are compiled into the static GUI library; the program registers them in main().
// Outside the anonymous namespace, because the macro declares the registering function right here.
static void registerPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

const QString LongKeywords = QStringLiteral("  Haus, Garten, Versicherung, Steuer, Urlaub, Kinder, Auto, Arzt");

class EditorPageLayoutTest : public EditingRig
{
protected:
    static void SetUpTestSuite() { registerPictures(); }

    void SetUp() override
    {
        EditingRig::SetUp();
        show(addNote(QStringLiteral("Lang"), QStringLiteral("Eine Zeile\x02und noch eine")));
        controls.pnSchlagwort->setText(LongKeywords);
        editor->updateEditorStatusLine();
    }

    // Moves the splitter between the note list and the pages so that the pages get `width` pixels
    // (or as few as the splitter allows) and lets the page lay itself out.
    void pagesWidth(int width)
    {
        QSplitter *splitter = controls.Splitter2;
        const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
        splitter->setSizes({total - width, width});
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    // The geometry of a control in the coordinates of the page "Notiz".
    QRect onPage(const QWidget *control) const
    {
        return QRect(control->mapTo(controls.TabNotiz, QPoint(0, 0)), control->size());
    }

    QList<QToolButton *> formatButtons() const
    {
        return {controls.bnCut,      controls.bnCopy,        controls.bnPaste,   controls.bnUndo,
                controls.bnRedo,     controls.bnDate,        controls.bnTime,    controls.bnFindText,
                controls.bnReplaceText, controls.bnMarkAll, controls.sTextbau, controls.bnPrintOne};
    }

    ElidedLabel *keywordLabel() const { return qobject_cast<ElidedLabel *>(controls.pnSchlagwort); }
    ElidedLabel *statusLine() const { return qobject_cast<ElidedLabel *>(controls.lbMemoPos); }
};

TEST_F(EditorPageLayoutTest, EveryControlKeepsItsOwnRoomAtEverySplitterPosition)
{
    ASSERT_NE(keywordLabel(), nullptr);
    ASSERT_NE(statusLine(), nullptr);
    // From as narrow as the splitter lets the pages get to wide.
    for (const int width : {0, 250, 400, 600}) {
        pagesWidth(width);
        SCOPED_TRACE(controls.TabNotiz->width());
        const QRect page = controls.TabNotiz->rect();

        // Every control whole on the page, at least as large as it needs, none over another.
        QList<QWidget *> controlsOfPage;
        for (QToolButton *button : formatButtons())
            controlsOfPage << button;
        controlsOfPage << controls.pnSchlagwort << controls.memo1 << controls.lbMemoPos << controls.cbSichtschutz;
        for (qsizetype i = 0; i < controlsOfPage.size(); ++i) {
            const QWidget *control = controlsOfPage[i];
            const std::string name = control->objectName().toStdString();
            const QRect here = onPage(control);
            EXPECT_TRUE(page.contains(here)) << name;
            EXPECT_GE(here.width(), control->minimumSizeHint().width()) << name;
            EXPECT_GE(here.height(), control->minimumSizeHint().height()) << name;
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_FALSE(here.intersects(onPage(controlsOfPage[j])))
                    << name << " over " << controlsOfPage[j]->objectName().toStdString();
        }
        // The box says what it is, whole.
        EXPECT_GE(controls.cbSichtschutz->width(), controls.cbSichtschutz->sizeHint().width());

        // A text that does not fit ends in "…" and is shown whole in the tooltip.
        for (ElidedLabel *label : {keywordLabel(), statusLine()}) {
            const bool fits = label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
            EXPECT_EQ(label->isElided(), !fits) << label->objectName().toStdString();
            if (fits)
                continue;
            EXPECT_TRUE(label->shownText().endsWith(QStringLiteral("…")));
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->shownText()), label->contentsRect().width());
            EXPECT_TRUE(label->toolTipText().startsWith(label->text()));
        }
    }
    // The narrowest page cuts the keywords; the widest shows them whole, with the hint as tooltip.
    pagesWidth(0);
    EXPECT_TRUE(keywordLabel()->isElided());
    EXPECT_EQ(keywordLabel()->toolTipText(),
              LongKeywords + QStringLiteral("\nDer Notiz zugeordnete Schlawörter (klicken zum Bearbeiten)"));
    window.resize(1600, 600);
    pagesWidth(1000);
    EXPECT_FALSE(keywordLabel()->isElided());
    EXPECT_EQ(keywordLabel()->toolTipText(), keywordLabel()->toolTip());
}

TEST_F(EditorPageLayoutTest, FormatButtonsShowOwnSixteenPixelPicturesAndTheirHints)
{
    const std::pair<QToolButton *, const char *> hints[] = {
        {controls.bnCut, " Markierten Text ausschneiden (Ctrl+X)"},
        {controls.bnCopy, "Markierten Text kopieren (Ctrl+C) "},
        {controls.bnPaste, "Text einfügen (Ctrl+V) "},
        {controls.bnUndo, "Rückgängig "},
        {controls.bnRedo, "Wiederherstellen (Rückgängig widerrufen)"},
        {controls.bnDate, "Aktuelles Datum in Text einfügen (Ctrl+D) "},
        {controls.bnTime, "Aktuelle Zeit in Text einfügen (Ctrl+T) "},
        {controls.bnFindText, " Text in aktueller Notiz suchen "},
        {controls.bnReplaceText, " Text in aktueller Notiz suchen und ersetzen "},
        {controls.bnMarkAll, " Ganzen Text markieren "},
        {controls.sTextbau, "Textbaustein einfügen "},
        {controls.bnPrintOne, "Aktuelle Notiz ohne Vorschau formatiert drucken "},
    };
    QList<QImage> pictures;
    for (const auto &[button, hint] : hints) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        // A picture, not a letter standing in for one.
        EXPECT_TRUE(button->text().isEmpty());
        ASSERT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(16, 16)});
        const QImage picture = button->icon().pixmap(16, 16).toImage();
        EXPECT_FALSE(pictures.contains(picture)) << "the same picture as another button";
        pictures << picture;
    }
}

TEST_F(EditorPageLayoutTest, ThePadlockOfThePrivacyScreenIsALargeDrawingShownOneHundredPixelsWide)
{
    controls.PnSichtschutz->setParent(controls.TabNotiz);
    controls.PnSichtschutz->setGeometry(0, 0, 500, 400);
    controls.PnSichtschutz->show();
    controls.Image1->show();
    QApplication::processEvents();
    EXPECT_EQ(controls.Image1->geometry(), QRect(200, 100, 100, 100));
    ASSERT_FALSE(controls.Image1->pixmap().isNull());
    // Drawn from a picture at least as large as its place, not a small icon blown up.
    EXPECT_GE(controls.Image1->pixmap().width(), 100);
    EXPECT_TRUE(controls.Image1->hasScaledContents());
}

} // namespace
