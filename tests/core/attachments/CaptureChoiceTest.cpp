/*
 * Checks what becomes of the user's capture choice. It covers the order of the storage directory
 * list, remembering the choice in the note store and in the application settings, and checking
 * name and directory before a target path is given. A CaptureChoice is built in the order name,
 * directory, format, compression value, storage list. ScriptedInteraction hands out its queued
 * answers to questions in order and records each question shown.
 */
#include "attachments/CaptureChoice.h"
#include "LinkTestSupport.h"
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"
#include "attachments/CaptureTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureChoiceTest, StorageListPutsTheUsedDirectoryFirst)
{
    const QStringList list{"/a", "/b", "/c"};
    struct Case
    {
        const char *directory;
        QStringList expected;
    } cases[] = {
        {"/C", {"/c", "/b", "/a"}}, // listed, other letter case: swapped with the first, spelt as listed
        {"/b", {"/b", "/a", "/c"}},           {"/a", {"/a", "/b", "/c"}},
        {"/neu", {"/neu", "/a", "/b", "/c"}}, {"", {"/a", "/b", "/c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.directory);
        // A listed directory is swapped with the first entry, so "/b" gives b, a, c. An unlisted
        // directory goes in front of the list. An empty directory leaves the list as it is.
        EXPECT_EQ(StorageListWith(list, QString::fromUtf8(c.directory)), c.expected);
    }
}

TEST(CaptureChoiceTest, RememberingKeepsListAndSettingsAndMarksTheFileOnlyWhenTheListChanged)
{
    LinkRig rig;
    AppSettings settings(rig.path(QStringLiteral("quillbox.cfg")));
    rig.store.storageList() = {"/a", "/b"};
    CaptureChoice choice{
        QStringLiteral("Bild"), QStringLiteral(" /a "), SavedPictureFormat::Bitmap, 55, {"/a", "/b"}};

    const Status remembered = RememberCaptureChoice(choice, rig.store, settings);
    ASSERT_TRUE(remembered.ok()) << remembered.error().toStdString();
    // "/a" already heads the store's list, so the list is left alone and the store stays unmarked.
    EXPECT_FALSE(rig.store.isModified());
    EXPECT_EQ(settings.scanFormat(), 0);
    EXPECT_EQ(settings.compressValue(), 30); // kept for BMP
    EXPECT_EQ(settings.lastScanName(), "Bild");
    EXPECT_EQ(settings.storageDirectory(), "/a");

    choice.directory = QStringLiteral("/c");
    choice.format = SavedPictureFormat::Jpeg;
    ASSERT_TRUE(RememberCaptureChoice(choice, rig.store, settings).ok());
    // "/c" is new, so it goes in front and only now is the store marked. JPEG is stored as format
    // 1 and brings its compression value of 55 with it.
    EXPECT_EQ(rig.store.storageList(), QStringList({"/c", "/a", "/b"}));
    EXPECT_TRUE(rig.store.isModified());
    EXPECT_EQ(settings.scanFormat(), 1);
    EXPECT_EQ(settings.compressValue(), 55);
}

TEST(CaptureChoiceTest, ChecksComeInTheirOrderWithTheirTexts)
{
    LinkRig rig;
    rig.file(QStringLiteral("da.jpg"));
    const QString missing = rig.path(QStringLiteral("fehlt"));
    struct Case
    {
        QString name;
        QString directory;
        QString message;
    } cases[] = {
        {QStringLiteral("  "), QString(), CaptureTexts::NoName},
        {QStringLiteral("../weg"), rig.dir.path(), CaptureTexts::NameWithSlash},
        {QStringLiteral("neu"), QStringLiteral(" "), CaptureTexts::NoDirectory},
        {QStringLiteral("neu"), missing, CaptureTexts::missingDirectory(missing)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ScriptedInteraction ui;
        // Each check fails before any question is asked. The order of the cases shows the order of
        // the checks: blank name, slash in the name, blank directory, missing directory.
        const auto target = CaptureTargetPath({c.name, c.directory, SavedPictureFormat::Jpeg, 0, {}}, ui);
        EXPECT_EQ(target.error(), c.message);
        EXPECT_TRUE(ui.shown().empty());
    }

    ScriptedInteraction ui;
    // The first call takes the queued No and is cancelled at the overwrite question. The second
    // call takes Yes and gets the path.
    ui.answer(Interaction::Answer::No);
    ui.answer(Interaction::Answer::Yes);
    const CaptureChoice existing{QStringLiteral("da"), rig.dir.path(), SavedPictureFormat::Jpeg, 0, {}};
    EXPECT_TRUE(CaptureTargetPath(existing, ui).isCancelled());
    const auto confirmed = CaptureTargetPath(existing, ui);
    ASSERT_TRUE(confirmed.ok());
    // The extension comes from the format, so "da" becomes "da.jpg".
    EXPECT_EQ(*confirmed, rig.path(QStringLiteral("da.jpg")));
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[0].text, CaptureTexts::Overwrite);
    EXPECT_EQ(ui.shown()[0].caption, CaptureTexts::OverwriteCaption);
    // The same name as bitmap is free.
    EXPECT_EQ(
        *CaptureTargetPath({QStringLiteral("da"), rig.dir.path(), SavedPictureFormat::Bitmap, 0, {}}, ui),
        rig.path(QStringLiteral("da.bmp")));
}

} // namespace
