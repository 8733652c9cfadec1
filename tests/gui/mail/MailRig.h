#pragma once

#include "DialogScript.h"
#include "QStringPrinter.h"
#include "RecordingProcessLauncher.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "mail/MailServices.h"
#include "output/DesktopOpener.h"
#include "output/MailSender.h"

#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

// The mail dialogs' surroundings in a temporary directory: the settings, a scripted user, the
// launcher that records what would start, and our own dialogs handed to the scripted steps of
// `dialogSteps`, in order, instead of being shown.
class MailRig : public ::testing::Test
{
protected:
    using DialogStep = std::function<void(QDialog &)>;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString &name) const { return dir.filePath(name); }

    // An address file without password: "Name", "Vorname", "eMail", "eMail2" after an ID.
    QString writeAddressFile(const QByteArray &records)
    {
        const QString file = path(QStringLiteral("Adressen.hdb"));
        EXPECT_TRUE(WriteTestFile(file, QByteArray("@cx-VER@\x01"
                                                   "ADR\x01\n"
                                                   "ID\x01Name\x01Vorname\x01"
                                                   "eMail\x01"
                                                   "eMail2\n") +
                                            records));
        return file;
    }

    int runDialog(QDialog &dialog) { return dialogSteps.run(dialog); }

    QTemporaryDir dir;
    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    ScriptedInteraction ui;
    RecordingProcessLauncher launcher{{MailStarter}};
    DesktopOpener opener{launcher, [] { return QProcessEnvironment(); }};
    MailSender sender{launcher, opener};
    QStringList helpPages;
    DialogScript dialogSteps;
    MailServices services{settings,
                          ui,
                          [this](QDialog &dialog) { return runDialog(dialog); },
                          sender,
                          [this](const QString &page) { helpPages << page; },
                          dir.filePath(QStringLiteral("App"))};
};
