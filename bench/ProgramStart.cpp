#include "ProgramStart.h"

#include "ProcessStatus.h"
#include "SilentInteraction.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/MainWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int GiveUpMs = 120'000;

// Where the child leaves its peak memory for the parent. The parent cannot ask the system for it: a
// process started from a copy of the parent inherits the parent's peak.
QString peakFile(const QString &homeDir)
{
    return homeDir + QStringLiteral("/peak-kb");
}

// Ends the process as soon as the watched widget has been painted: what follows (closing the
// window, releasing the notes) is no part of the start. The peak memory is written down first.
class EndAfterPaint : public QObject
{
public:
    explicit EndAfterPaint(QString peakFile) : m_peakFile(std::move(peakFile)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, [this] {
                QFile peak(m_peakFile);
                const bool written = peak.open(QIODevice::WriteOnly) &&
                                     peak.write(QByteArray::number(procStatusKb("VmHWM:"))) > 0 &&
                                     peak.flush();
                std::_Exit(written ? 0 : 1);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_peakFile;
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
    if (waitpid(child, &status, 0) != child)
        return {};
    Measurement measurement;
    measurement.seconds = double(clock.nsecsElapsed()) / 1e9;
    QFile peak(peakFile(home.path()));
    const qint64 peakKb = peak.open(QIODevice::ReadOnly) ? peak.readAll().toLongLong() : 0;
    measurement.peakMb = double(peakKb) * 1024 / 1e6;
    measurement.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && peakKb > 0;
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
    EndAfterPaint endAfterPaint(peakFile(homeDir));
    list->viewport()->installEventFilter(&endAfterPaint);
    QTimer::singleShot(GiveUpMs, [] { std::_Exit(2); });
    return QApplication::exec();
}

} // namespace ProgramStart
