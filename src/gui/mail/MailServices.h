#pragma once

#include "app/ModalRunner.h"

#include <QString>

#include <functional>

class AppSettings;
class Interaction;
class MailSender;
class QWidget;

// What the mail dialogs need from the program: the settings, the user, our own dialogs, the mail
// program, the help pages and the directory of the recipient groups.
struct MailServices
{
    AppSettings &settings;
    Interaction &ui;
    ModalRunner runModal;
    MailSender &sender;
    std::function<void(const QString &page)> showHelp;
    QString groupDirectory;
};

// Puts the window in the middle of the screen.
void MoveToScreenCentre(QWidget *window);
