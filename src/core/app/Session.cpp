/*
 * Holds the open file's state and turns changes to it into signals. The store's change listener
 * and setModified both lead into announceModified, which emits modifiedChanged only when the
 * store's flag differs from the value last announced. setCurrentFileName emits only on a real
 * change, and windowCaption builds the title from the current name.
 */
#include "Session.h"

#include "store/StoreTexts.h"

#include <QFileInfo>

namespace {

// Only ASCII letters are lowered: the caption has always shown umlauts and other letters of a
// path as they are.
QString asciiLower(QString text)
{
    // Shifts only A to Z down to their small forms, so "Ä" and "É" stay as they are and
    // "Notes.DBQBX" becomes "notes.dbqbx".
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

} // namespace

Session::Session(QObject *parent) : QObject(parent)
{
    m_store.setChangeListener([this] { announceModified(); });
}

void Session::setCurrentFileName(const QString &name)
{
    if (name == m_currentFileName)
        return;
    m_currentFileName = name;
    emit currentFileNameChanged(name);
}

void Session::setModified(bool modified)
{
    m_store.setModified(modified);
    announceModified();
}

void Session::announceModified()
{
    const bool modified = m_store.isModified();
    if (modified == m_announcedModified)
        return;
    m_announcedModified = modified;
    emit modifiedChanged(modified);
}

QString Session::windowCaption() const
{
    if (!hasOpenFile())
        return StoreTexts::ProgramTitle;
    if (isUntitled())
        return StoreTexts::ProgramTitle + QStringLiteral(" - ") + Untitled;
    const QFileInfo file(m_currentFileName);
    return StoreTexts::ProgramTitle + QStringLiteral(" - ") + asciiLower(file.fileName()) +
           QStringLiteral(" in: ") + asciiLower(file.absolutePath());
}

void Session::notifyFileChanged()
{
    announceModified();
    emit fileChanged();
}

void Session::notifyFileClosed()
{
    emit fileClosed();
}
