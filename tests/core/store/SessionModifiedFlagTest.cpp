#include "FileCommandsRig.h"
#include "views/CategoryEdits.h"

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

// What the session announced, and how many notes the store held at each announcement.
struct Announcements
{
    explicit Announcements(Session &session)
    {
        QObject::connect(&session, &Session::modifiedChanged, [this, &session](bool modified) {
            flags << modified;
            noteCounts << session.store().notes().count();
        });
    }

    QList<bool> flags;
    QList<int> noteCounts;
};

TEST(SessionModifiedFlag, AnEditReportedToTheStoreIsAnnouncedOnceWithoutAskingTheSession)
{
    Session session;
    const Announcements announced(session);
    CategoryEdits edits(session.store());
    edits.addCategory(QStringLiteral("Arbeit"), 0);
    edits.addCategory(QStringLiteral("Privat"), 0);
    session.markModified(); // the window may still report the same change itself
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(announced.flags, QList<bool>{true});

    // Saving clears the flag through the session, which says so once.
    session.setModified(false);
    session.setModified(false);
    EXPECT_EQ(announced.flags, (QList<bool>{true, false}));

    // Closing the store drops the flag with the rest of the file; the file change announces it.
    edits.addCategory(QStringLiteral("Neu"), 0);
    session.store().clear();
    session.notifyFileChanged();
    EXPECT_EQ(announced.flags, (QList<bool>{true, false, true, false}));
}

TEST(SessionModifiedFlag, ALoadThatConvertsTheFileLeavesItModifiedAndSaysSoWhenTheFileIsIn)
{
    for (const auto &[version, converted] : {std::pair{"35", true}, std::pair{"40", false}}) {
        SCOPED_TRACE(version);
        FileCommandsRig rig;
        const Announcements announced(rig.session);
        ASSERT_TRUE(
            WriteTestFile(rig.path("notizen.dbqbx"),
                          cp1252Lines({header(QString::fromLatin1(version)), FieldNames, "-@Mode:Datensatz",
                                       fields({"1", "0", "", "Eins"}), fields({"2", "0", "", "Zwei"})})));
        ASSERT_TRUE(rig.commands.load(rig.path("notizen.dbqbx")));
        EXPECT_EQ(rig.session.isModified(), converted);
        EXPECT_EQ(announced.flags, converted ? QList<bool>{true} : QList<bool>{});
        if (converted) {
            EXPECT_EQ(announced.noteCounts, QList<int>{2});
        }
    }
}

} // namespace
