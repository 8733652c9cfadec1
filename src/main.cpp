#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/FileSizeSignal.h"
#include "app/MainWindow.h"
#include "app/PlatformChoice.h"
#include "app/StartArguments.h"
#include "app/Tfrm_Splash.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

#include <memory>

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    // "--help" and "--version" answer before Qt starts, so they need no display.
    if (const StartArguments early = StartArguments::parse(StartArguments::fromCommandLine(argc, argv));
        early.answersOnly())
        return early.printAnswer();
    // Chosen before Qt starts, which reads the platform once.
    if (const std::optional<QByteArray> platform =
            PlatformChoice::platformFor(QProcessEnvironment::systemEnvironment()))
        qputenv("QT_QPA_PLATFORM", *platform);
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) off the line by now.
    const StartArguments start = StartArguments::parse(QApplication::arguments());
    if (start.isMistaken())
        return start.printAnswer();
    // The pictures live in the static GUI library; without this the linker drops them.
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QStringLiteral("quillbox"));

    // Directories and date conventions are fixed before any window exists. Dates are German
    // whatever the system's locale says: notes files and settings store them that way.
    const Directories directories = Directories::fromEnvironment(QProcessEnvironment::systemEnvironment(),
                                                                 QApplication::applicationName());
    directories.createDataDirectories();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialogs (file choosers, standard buttons) speak German too, where the translation
    // is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    AppSettings settings(directories.settingsFile);

    std::unique_ptr<Tfrm_Splash> splash;
    if (settings.splashScreen()) {
        splash = std::make_unique<Tfrm_Splash>();
        splash->showAtOnce();
    }

    Tfrm_Main window(settings, directories, start);
    window.show();
    splash.reset();
    window.applyNoteListHeight();

    return QApplication::exec();
}
