// The program keeps its locks of open notes files in the user's runtime directory. The tests of
// this folder get one of their own: their locks stay out of the user's, and where the variable is
// not set (a build machine), Qt's warning about it does not fill the test output.
#include "RuntimeDirectoryForTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RuntimeDirectoryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { m_runtime = std::make_unique<RuntimeDirectoryForTest>(); }
    void TearDown() override { m_runtime.reset(); }

private:
    std::unique_ptr<RuntimeDirectoryForTest> m_runtime;
};

[[maybe_unused]] ::testing::Environment *const Registered =
    ::testing::AddGlobalTestEnvironment(new RuntimeDirectoryEnvironment);

} // namespace
