#include "ProgramStart.h"

#include "SilentInteraction.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/MainWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int GiveUpMs = 120'000;

// Ends the process as soon as the watched widget has been painted: what follows (closing the
// window, releasing the notes) is no part of the start.
class EndAfterPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

// The note list: the table with the most rows once the file is in.
QTableView *noteList(const QWidget &window)
{
    QTableView *longest = nullptr;
    for (QTableView *table : window.findChildren<QTableView *>()) {
        const int rows = table->model() ? table->model()->rowCount() : 0;
        if (!longest || rows > longest->model()->rowCount())
            longest = table;
    }
    return longest;
}

} // namespace

// The pictures live in the static GUI library; without this the linker drops them. Outside any
// namespace, as the resource's initialiser is declared there.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace ProgramStart {

Measurement measure(const QString &fileName)
{
    // The child ends without cleaning up, so its settings live in a directory removed here.
    const QTemporaryDir home;
    const QByteArray file = fileName.toLocal8Bit();
    const QByteArray homeDir = home.path().toLocal8Bit();
    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        char *const arguments[] = {const_cast<char *>("quillbox_bench"), const_cast<char *>(ChildOption),
                                   const_cast<char *>(file.constData()),
                                   const_cast<char *>(homeDir.constData()), nullptr};
        execv("/proc/self/exe", arguments);
        _exit(127);
    }
    if (child < 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return {};
    Measurement measurement;
    measurement.seconds = double(clock.nsecsElapsed()) / 1e9;
    measurement.peakMb = double(usage.ru_maxrss) * 1024 / 1e6;
    measurement.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return measurement;
}

int runChild(int argc, char **argv, const QString &fileName, const QString &homeDir)
{
    QApplication app(argc, argv);
    initResources();
    QApplication::setApplicationName(QStringLiteral("quillbox"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // The program finds its directories from the environment: here one whose home is `homeDir`, with
    // a settings file of its own that opens the file at the start and shows no splash screen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), homeDir);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), homeDir + QStringLiteral("/config"));
    const Directories directories = Directories::fromEnvironment(environment);
    directories.createDataDirectories();
    AppSettings settings(directories.settingsFile);
    if (!settings.setLoadFile(QStringLiteral("##") + fileName) || !settings.setSplashScreen(false))
        return 1;

    SilentInteraction silent;
    Tfrm_Main window(silent, settings, directories);
    window.show();
    window.applyNoteListHeight();
    QTableView *list = noteList(window);
    if (!list || list->model()->rowCount() == 0) {
        std::fprintf(stderr, "Die Notizliste ist leer.\n");
        return 1;
    }
    EndAfterPaint endAfterPaint;
    list->viewport()->installEventFilter(&endAfterPaint);
    QTimer::singleShot(GiveUpMs, [] { std::_Exit(2); });
    return QApplication::exec();
}

} // namespace ProgramStart
