// The private-folder check that the engine log and the updater share, on real folders.
#include "private_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test its own folder, made by mkdtemp in SetUp and removed with its contents in
// TearDown. The tests lay out folders, links and files beneath root, call ensurePrivateDir and
// isForeignDir on them, and read the outcome back from the disk through modeOf. The two calls are
// checked together because a path can be refused for private use without being foreign, as with a
// missing parent.
class PrivateDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/private-dir-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string.
        // root is set only after it succeeds and stays empty otherwise, which makes TearDown skip
        // the removal.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        if (!root.empty())
            std::system(("rm -rf '" + root + "'").c_str());
    }

    // lstat reports on a link itself, not its target. A missing path gives ~0u, which no mode
    // masked with 07777 can equal.
    static unsigned modeOf(const std::string& path)
    {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : ~0u;
    }

    std::string root;
};

TEST_F(PrivateDir, MissingFolderIsMadePrivate)
{
    const std::string dir = root + "/new";
    EXPECT_FALSE(isForeignDir(dir));
    ::umask(0);  // a lax mask must not loosen the new folder
    EXPECT_TRUE(ensurePrivateDir(dir));
    ::umask(022);
    EXPECT_EQ(modeOf(dir), 0700u);
    EXPECT_FALSE(isForeignDir(dir));
    EXPECT_TRUE(ensurePrivateDir(dir));  // and again, once it exists
}

TEST_F(PrivateDir, OwnFolderWithGroupOrWorldBitsIsTightened)
{
    for (unsigned loose : {0770u, 0707u, 0755u, 0777u, 01777u}) {
        const std::string dir = root + "/loose";
        ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
        // mkdir's mode is cut by the umask but chmod's is not, so the loose bits are set here.
        ASSERT_EQ(::chmod(dir.c_str(), loose), 0);
        EXPECT_TRUE(ensurePrivateDir(dir)) << std::oct << loose;
        EXPECT_EQ(modeOf(dir) & 077, 0u) << std::oct << loose;
        // The next round makes the same path again, so it has to be gone.
        ASSERT_EQ(::rmdir(dir.c_str()), 0);
    }
}

TEST_F(PrivateDir, LinksFilesAndMissingParentsAreRefused)
{
    const std::string own = root + "/own";
    ASSERT_TRUE(ensurePrivateDir(own));
    const std::string link = root + "/link";
    ASSERT_EQ(::symlink(own.c_str(), link.c_str()), 0);
    EXPECT_FALSE(ensurePrivateDir(link)) << "a link to our own folder is still a link";
    EXPECT_TRUE(isForeignDir(link));
    const std::string dangling = root + "/dangling";
    ASSERT_EQ(::symlink((root + "/nowhere").c_str(), dangling.c_str()), 0);
    EXPECT_FALSE(ensurePrivateDir(dangling));
    EXPECT_TRUE(isForeignDir(dangling));
    EXPECT_EQ(modeOf(root + "/nowhere"), ~0u) << "nothing is made through the link";

    const std::string file = root + "/file";
    std::system(("touch '" + file + "'").c_str());
    EXPECT_FALSE(ensurePrivateDir(file));
    EXPECT_TRUE(isForeignDir(file));

    EXPECT_FALSE(ensurePrivateDir(root + "/missing/child"));
}

TEST_F(PrivateDir, FolderOfAnotherUserIsRefusedAndKeepsItsMode)
{
    std::string dir;
    // Only root may give a folder away with chown; other users test against a folder they don't
    // own already.
    if (::geteuid() == 0) {
        dir = root + "/theirs";
        ASSERT_EQ(::mkdir(dir.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
        ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
    } else {
        dir = "/";  // root's: not ours whoever runs this
    }
    const unsigned before = modeOf(dir);
    EXPECT_FALSE(ensurePrivateDir(dir));
    EXPECT_TRUE(isForeignDir(dir));
    EXPECT_EQ(modeOf(dir), before);
}

TEST(PrivateDirName, PerUserSuffixCarriesTheEffectiveUser)
{
    EXPECT_EQ(perUserDirSuffix(), "-" + std::to_string(::geteuid()));
}

}  // namespace
