#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The user's runtime directory (where the program keeps its locks) in a temporary directory while
// the object lives; the previous one is back afterwards.
class RuntimeDirectoryForTest
{
public:
    RuntimeDirectoryForTest()
        : m_previous(qgetenv("XDG_RUNTIME_DIR")), m_hadPrevious(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        EXPECT_TRUE(m_dir.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    ~RuntimeDirectoryForTest()
    {
        if (m_hadPrevious)
            qputenv("XDG_RUNTIME_DIR", m_previous);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeDirectoryForTest(const RuntimeDirectoryForTest &) = delete;
    RuntimeDirectoryForTest &operator=(const RuntimeDirectoryForTest &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir; // made private (0700), as a runtime directory must be
    QByteArray m_previous;
    bool m_hadPrevious;
};
