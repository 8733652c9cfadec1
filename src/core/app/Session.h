#pragma once

#include <QObject>
#include <QString>

// The open notes file as the whole program sees it: its name and whether it has unsaved changes.
// Panels read and change it and listen to its signals instead of reaching into each other.
class Session : public QObject
{
    Q_OBJECT

public:
    // The name of a new collection that has not been saved yet.
    static inline const QString Untitled = QStringLiteral("Unbenannt");

    explicit Session(QObject *parent = nullptr) : QObject(parent) {}

    const QString &currentFileName() const { return m_currentFileName; }
    bool hasOpenFile() const { return !m_currentFileName.isEmpty(); }
    void setCurrentFileName(const QString &name)
    {
        if (name == m_currentFileName)
            return;
        m_currentFileName = name;
        emit currentFileNameChanged(name);
    }

    bool isModified() const { return m_modified; }
    void setModified(bool modified)
    {
        if (modified == m_modified)
            return;
        m_modified = modified;
        emit modifiedChanged(modified);
    }

signals:
    void currentFileNameChanged(const QString &name);
    void modifiedChanged(bool modified);

private:
    QString m_currentFileName;
    bool m_modified = false;
};
