#include "QtInteraction.h"

#include "Texts.h"
#include "Tf_GetPW.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// Our messages break lines with "\r" (the stored texts keep that form); Qt's labels only know "\n".
QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString captionOrTitle(const QString &caption)
{
    return caption.isEmpty() ? Texts::ProgramTitle : caption;
}

QMessageBox::Icon messageIcon(Interaction::Icon icon)
{
    switch (icon) {
    case Interaction::Icon::Information:
        return QMessageBox::Information;
    case Interaction::Icon::Warning:
        return QMessageBox::Warning;
    case Interaction::Icon::Error:
        return QMessageBox::Critical;
    case Interaction::Icon::Question:
        return QMessageBox::Question;
    case Interaction::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec
{
    QMessageBox::StandardButton button;
    const QString &text;
    Interaction::Answer answer;
};

std::vector<ButtonSpec> buttonSpecs(Interaction::Buttons buttons)
{
    using A = Interaction::Answer;
    const ButtonSpec ok{QMessageBox::Ok, Texts::ButtonOk, A::Ok};
    const ButtonSpec yes{QMessageBox::Yes, Texts::ButtonYes, A::Yes};
    const ButtonSpec no{QMessageBox::No, Texts::ButtonNo, A::No};
    const ButtonSpec cancel{QMessageBox::Cancel, Texts::ButtonCancel, A::Cancel};
    const ButtonSpec yesToAll{QMessageBox::YesToAll, Texts::ButtonYesToAll, A::YesToAll};
    switch (buttons) {
    case Interaction::Buttons::YesNo:
        return {yes, no};
    case Interaction::Buttons::YesNoCancel:
        return {yes, no, cancel};
    case Interaction::Buttons::YesNoCancelYesToAll:
        return {yes, no, cancel, yesToAll};
    case Interaction::Buttons::Ok:
        break;
    }
    return {ok};
}

// The splash screen stays on top of every window: a question asked while it is up, the password
// of the start file for instance, would be hidden behind it and answered blind.
void closeSplashScreens()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->windowType() == Qt::SplashScreen && window->isVisible())
            window->close();
    }
}

} // namespace

QtInteraction::QtInteraction(QWidget *parent) : m_parent(parent) {}

QWidget *QtInteraction::owner() const
{
    // A message asked from within one of our dialogs (a stay-on-top one included) belongs to it;
    // over the main window it could open behind the dialog, where nobody sees it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

int QtInteraction::runModal(QDialog &dialog)
{
    closeSplashScreens();
    return dialog.exec();
}

void QtInteraction::inform(const QString &text, const QString &caption)
{
    ask(text, Buttons::Ok, Icon::Information, caption);
}

void QtInteraction::warn(const QString &text, const QString &caption)
{
    ask(text, Buttons::Ok, Icon::Warning, caption);
}

Interaction::Answer QtInteraction::ask(const QString &text, Buttons buttons, Icon icon,
                                       const QString &caption)
{
    QMessageBox box(owner());
    box.setWindowTitle(captionOrTitle(caption));
    // Message texts carry note titles and file names: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(messageIcon(icon));

    const std::vector<ButtonSpec> specs = buttonSpecs(buttons);
    for (const ButtonSpec &spec : specs)
        box.addButton(spec.button)->setText(spec.text);
    box.setDefaultButton(specs.front().button);
    // Escape and the window's close button mean the most cautious answer the box offers.
    const QMessageBox::StandardButton escape = box.button(QMessageBox::Cancel) ? QMessageBox::Cancel
                                               : box.button(QMessageBox::No)   ? QMessageBox::No
                                                                               : QMessageBox::Ok;
    box.setEscapeButton(escape);

    runModal(box);
    QAbstractButton *clicked = box.clickedButton();
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : escape;
    // The escape button is one of the specs, so there is always a match.
    const auto match = std::find_if(specs.begin(), specs.end(),
                                    [pressed](const ButtonSpec &spec) { return spec.button == pressed; });
    return match->answer;
}

std::optional<QString> QtInteraction::inputText(const QString &caption, const QString &label,
                                                const QString &value)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(captionOrTitle(caption));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(displayText(label));
    dialog.setTextValue(value);
    dialog.setOkButtonText(Texts::ButtonOk);
    dialog.setCancelButtonText(Texts::ButtonCancel);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtInteraction::askPassword(const QString &label, const QString &fileName)
{
    Tf_GetPW dialog(owner());
    dialog.setLabelText(label);
    dialog.setFileName(fileName);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

std::optional<QString> QtInteraction::openFileName(const FileRequest &request)
{
    return chooseFile(Chooser::Open, request);
}

std::optional<QStringList> QtInteraction::openFileNames(const FileRequest &request)
{
    return chooseFiles(Chooser::OpenMany, request);
}

std::optional<QString> QtInteraction::saveFileName(const FileRequest &request)
{
    return chooseFile(Chooser::Save, request);
}

std::optional<QString> QtInteraction::directoryName(const FileRequest &request)
{
    return chooseFile(Chooser::Directory, request);
}

std::optional<QString> QtInteraction::chooseFile(Chooser chooser, const FileRequest &request)
{
    const std::optional<QStringList> chosen = chooseFiles(chooser, request);
    return chosen ? std::optional<QString>(chosen->first()) : std::nullopt;
}

std::optional<QStringList> QtInteraction::chooseFiles(Chooser chooser, const FileRequest &request)
{
    QFileDialog dialog(owner(), captionOrTitle(request.caption));
    // Given as the dialog's directory argument, a missing directory's last part would be taken
    // for a file name to preselect.
    if (QFileInfo(request.startDirectory).isDir())
        dialog.setDirectory(request.startDirectory);
    switch (chooser) {
    case Chooser::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case Chooser::OpenMany:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setViewMode(QFileDialog::Detail);
        break;
    case Chooser::Save:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        break;
    case Chooser::Directory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!request.filter.isEmpty())
        dialog.setNameFilters(request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.defaultName.isEmpty())
        dialog.selectFile(request.defaultName);

    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

Qt::KeyboardModifiers QtInteraction::keyboardModifiers() const
{
    // Asked of the system, not taken from the last event: commands look at what is held right now.
    return QGuiApplication::queryKeyboardModifiers();
}
