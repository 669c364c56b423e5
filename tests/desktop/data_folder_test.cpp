#include "desktop/folders.h"
#include "desktop/options.h"
#include "engine/data/files.h"
#include "server/game_server.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

class DataFolders : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, to play another account";
        fs::permissions(folder.path(), fs::perms(0755));
    }

    /// A folder of the other account's, which it may change at will.
    std::string theirFolder(const std::string& name) const {
        const std::string path = folder.path() + '/' + name;
        fs::create_directory(path);
        fs::permissions(path, fs::perms(0755));
        if (::chown(path.c_str(), nobody, nobody) != 0)
            throw std::runtime_error("cannot give " + path + " away");
        return path;
    }

    const TemporaryFolder folder;
};

// The data folder named lies in another account's folder, which makes it a link to one of root's.
TEST_F(DataFolders, FollowNoLinkThatAnotherAccountMayChange) {
    const std::string target = folder.path() + "/roots";
    fs::create_directory(target);
    fs::permissions(target, fs::perms(0755));
    const std::string link = theirFolder("theirs") + "/data";
    fs::create_directory_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), nobody, nobody), 0);
    try {
        const DataFolder data(link + '/');
        ADD_FAILURE() << "it followed the link to " << data.path();
    } catch (const StartError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("a link that another account may change"));
    }
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0755));
    EXPECT_TRUE(fs::is_empty(target));

    // Root's own link, in a folder that nobody else may change, leads where it says.
    const std::string ours = folder.path() + "/ours";
    fs::create_directory_symlink(target, ours);
    EXPECT_EQ(DataFolder(ours + "/inside/").path(), target + "/inside/");
}

// While the game was stopped, another account put links and entries of its own deep inside the folder.
TEST_F(DataFolders, SetAsideLinksAndOtherAccountsEntriesAtAnyDepth) {
    const std::string data = folder.path() + "/data/";
    const std::string elsewhere = theirFolder("elsewhere");
    ASSERT_TRUE(files::makeFolders(data + "RootDirectory/report") && files::makeFolders(data + "server"));
    fs::create_directory_symlink(elsewhere, data + "RootDirectory/SdSaved");
    fs::create_symlink(elsewhere + "/their.db", data + "server/server.db");
    ASSERT_TRUE(files::write(data + "RootDirectory/report/easy_1.sd", "theirs"));
    ASSERT_EQ(::chown((data + "RootDirectory/report/easy_1.sd").c_str(), nobody, nobody), 0);
    ASSERT_TRUE(files::write(data + "RootDirectory/lastgame.plist", "ours"));
    {
        const DataFolder checked(data);
    }
    EXPECT_TRUE(fs::is_symlink(data + "RootDirectory/SdSaved.foreign"));
    EXPECT_TRUE(fs::is_symlink(data + "server/server.db.foreign"));
    EXPECT_TRUE(fs::exists(data + "RootDirectory/report/easy_1.sd.foreign"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data + "RootDirectory/SdSaved")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data + "server/server.db")));
    EXPECT_EQ(files::read(data + "RootDirectory/lastgame.plist"), "ours");
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// Somebody moves the server's folder away and puts one of theirs in its place before the first request.
TEST_F(DataFolders, KeepTheBuiltInServersDatabaseInTheFolderThatWasChecked) {
    const std::string data = folder.path() + "/data/";
    DataFolder checked(data);
    const std::string serverFolder = checked.openServerFolder();
    fs::rename(data + "server", data + "server.moved");
    const std::string theirs = theirFolder("data/server");
    server::GameServer builtIn({.dataFolder = serverFolder, .listens = false});
    EXPECT_EQ(builtIn.findProblem(), std::nullopt);
    EXPECT_TRUE(fs::is_empty(theirs));
    EXPECT_TRUE(fs::is_regular_file(data + "server.moved/server.db"));
}

} // namespace
} // namespace sudoku
