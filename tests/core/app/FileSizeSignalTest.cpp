/*
 * Checks in a forked child that, after IgnoreFileSizeSignal, a writeFileAtomically call exceeding
 * the lowered RLIMIT_FSIZE returns a failed Status rather than ending the process; the parent
 * reads the outcome from the exit status.
 */
#include "app/FileOperations.h"
#include "app/FileSizeSignal.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The child writes past a small file size limit; it must get a failed write back and live on.
TEST(FileSizeSignalTest, WriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProcess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.dbqbx"));

    // Forking keeps the lowered limit and changed signal handling out of the test runner itself.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        IgnoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const Status written = writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
        // Exit code 0 means the write failed as required; _exit skips the exit handlers the child
        // inherited.
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write beyond the limit was reported as success";
}
