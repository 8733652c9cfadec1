#include "WindowUtilities.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

enum class FontKind { Untouched, Input, Other };

FontKind fontKind(QWidget *widget)
{
    // Input controls show user data; they never inherit a bold layout font.
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
        qobject_cast<QTreeView *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
        qobject_cast<QTextEdit *>(widget) || qobject_cast<QTableView *>(widget))
        return FontKind::Input;
    // A panel is a plain QFrame; its Qt subclasses (scroll areas, splitters, stacks) are not panels.
    const bool panel = widget->metaObject() == &QFrame::staticMetaObject;
    if (panel || qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
        qobject_cast<QToolBar *>(widget) || qobject_cast<QListView *>(widget) ||
        qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QHeaderView *>(widget))
        return FontKind::Other;
    return FontKind::Untouched;
}

} // namespace

void ApplyStandardFont(QWidget *window, const QString &family, int baseSize)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *widget : children) {
        const FontKind kind = fontKind(widget);
        if (kind == FontKind::Untouched)
            continue;
        QFont font = widget->font();
        font.setFamily(family);
        font.setPointSize(std::max(1, baseSize + widget->property("helpContext").toInt()));
        if (kind == FontKind::Input) {
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
            font.setStrikeOut(false);
        }
        widget->setFont(font);
    }
}

QLineEdit *PasswordEntry(const QString &name, QWidget *parent)
{
    auto *entry = new QLineEdit(parent);
    entry->setObjectName(name);
    entry->setEchoMode(QLineEdit::Password);
    entry->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return entry;
}

QString LiteralMenuText(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

QString FitText(int maxWidth, const QFontMetrics &metrics, const QString &text)
{
    if (metrics.horizontalAdvance(text) <= maxWidth - 6)
        return text;

    const QString ellipsis = QStringLiteral("...");
    // Cut only between whole characters: a surrogate pair or a letter with its accent stays together.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    std::vector<qsizetype> ends;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary())
        ends.push_back(end);
    // A longer part is never narrower, so the cut is found by halving: a few measurements per
    // painted cell instead of one per character.
    const auto tooWide = std::partition_point(ends.begin(), ends.end(), [&](qsizetype end) {
        return metrics.horizontalAdvance(text.left(end) + ellipsis) < maxWidth - 8;
    });
    return text.left(tooWide == ends.begin() ? 0 : *(tooWide - 1)) + ellipsis;
}

void WaitMilliseconds(int ms, bool processEvents)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() <= ms) {
        const int remaining = int(ms - elapsed.elapsed()) + 1;
        if (processEvents) {
            // A local event loop sleeps until the timer or user input arrives instead of spinning.
            QEventLoop loop;
            QTimer::singleShot(remaining, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            QThread::msleep(remaining);
        }
    }
}
