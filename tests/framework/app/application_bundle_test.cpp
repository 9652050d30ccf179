/*
 * Checks where the framework looks for the bundle's Resources folder: next to the folder that
 * holds the executable, found by walking two parents up from the executable's path.
 * ScopedExecutable sets the executable the framework sees for the scope of each block.
 */
#include "framework/app/ApplicationBundle.h"

#include "framework/core/Exceptions.h"
#include "tests/support/ScopedExecutable.h"

#include <gtest/gtest.h>

using test_support::ScopedExecutable;

namespace {

TEST(ApplicationBundle, ResourcesIsBesideTheExecutablesFolderWhetherOrNotItExists) {
    const ScopedExecutable executable(std::filesystem::path("/opt/varnel/bin/Varnelstrophe"));
    const auto resources = fw::GetApplicationBundleResources_();
    ASSERT_TRUE(resources);
    // Tracing the path /opt/varnel/bin/Varnelstrophe, its parent is bin and bin's parent is
    // /opt/varnel, which gives /opt/varnel/Resources. The folder does not have to exist.
    EXPECT_EQ(resources->Path(), "/opt/varnel/Resources");
}

TEST(ApplicationBundle, ANilExecutableOrParentRaisesNilObjectException) {
    {
        const ScopedExecutable executable(fw::Ref<fw::FolderItem>{});
        EXPECT_THROW(fw::GetApplicationBundleResources_(), fw::NilObjectException);
    }
    // "Varnelstrophe" has no parent at all. "/Varnelstrophe" has "/" as its parent, but "/" has
    // none, so the folder above the executable's folder is nil in both cases.
    for (const char* path : {"Varnelstrophe", "/Varnelstrophe"}) {
        const ScopedExecutable executable{std::filesystem::path(path)};
        EXPECT_THROW(fw::GetApplicationBundleResources_(), fw::NilObjectException) << path;
    }
}

TEST(ApplicationBundle, TheRealExecutableIsThisTestProgramInTheBuildsBinFolder) {
    const auto executable = fw::ExecutableItem();
    ASSERT_TRUE(executable);
    EXPECT_EQ(executable->Path().filename(), "framework_tests");
    EXPECT_EQ(executable->Path().parent_path().filename(), "bin");
}

}  // namespace
