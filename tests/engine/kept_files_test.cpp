/*
 * Checks how stored files come through failing calls, links, folders and damage, on real files in
 * a temporary folder. A fault gate makes chosen calls fail with an errno, a failure listener notes
 * what is reported, and reachThrough ties a folder's paths to an open descriptor. These three
 * settings outlive the object or test that makes them, so they are cleared again before the test
 * ends. Keepers from KeptFile::at remember their file until forgetAll, which stands for the start
 * of a new run. After the calls, the tests look at the names and bytes left on disk.
 */
#include "engine/core/user_data.h"
#include "engine/data/descriptor.h"
#include "engine/data/files.h"
#include "engine/data/kept_file.h"
#include "support/temporary_folder.h"
#include "support/unreadable.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// Parses as a dictionary, so isDict accepts it, and its exact text shows later whether a file was
// written over.
const std::string sound = Plist(Plist::Dict{{"moves", "12"}}).toXml();

// Handed to each keeper as its test of usable content.
bool isDict(const Plist& content) {
    return content.isDict();
}

/// The names in the folder, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    // Hidden names are listed too, so a leftover temporary file would show up in the comparisons.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator promises no order, so comparing with a fixed list needs the sort.
    std::ranges::sort(names);
    return names;
}

/// Fails one call on one path with the errno, until it goes; tells how often the listener heard of a file
/// that stays unwritten.
class Fault {
public:
    // The gate copies the call, errno and path and needs nothing from this object. The listener
    // holds this, so it has to be taken away before the object goes.
    Fault(files::Call call, int error, const std::string& path) {
        files::setFaultGate([=](files::Call made, const std::string& named) {
            // Call and path must both match. The 0 lets the call go ahead, so other files are
            // still written as usual.
            return made == call && named == path ? error : 0;
        });
        files::setFailureListener([this](const std::string&, files::WriteProblem) { ++told; });
    }
    // The listener points at one object, and a copy's destructor would take both hooks away too
    // early.
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    ~Fault() {
        end();
        files::setFailureListener(nullptr);
    }

    // Lifts the failure but leaves the listener, so told still counts what is refused afterwards.
    // The destructor calls it again, which only clears the gate once more.
    void end() { files::setFaultGate(nullptr); }

    // Counts reports for whichever path, as the listener ignores the name it is given.
    int told = 0;
};

// The fault ends at once, so only the keeper's memory keeps the file from being written over.
TEST(KeptFile, OneThatCouldNotBeReadStaysForTheRestOfTheRunAndIsTold) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/lastgame.plist";
    for (const Unreadable& unreadable : unreadables) {
        SCOPED_TRACE(unreadable.name);
        // Written before the fault is set, so that the gate cannot hit this write.
        ASSERT_TRUE(files::write(path, sound));
        Fault fault(unreadable.call, unreadable.error, path);
        KeptFile& keeper = KeptFile::at(path, isDict);
        EXPECT_EQ(keeper.load(), std::nullopt);
        fault.end();
        EXPECT_EQ(keeper.state(), KeptFile::State::Untouchable);
        // The file could be read again by now; the answer stays empty because the keeper remembers
        // the first failure.
        EXPECT_EQ(keeper.load(), std::nullopt);
        EXPECT_FALSE(keeper.save(Plist::Dict{{"moves", "0"}}));
        EXPECT_FALSE(keeper.remove());
        EXPECT_FALSE(keeper.setAside());
        // Takes in the refusals after end() as well as the failed read. It is a lower bound, so
        // further reports do no harm.
        EXPECT_GE(fault.told, 4);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"lastgame.plist"});
        EXPECT_EQ(files::read(path), sound);
        // The next round uses the same path and needs a keeper without this memory. The keeper
        // reference is not used after this.
        KeptFile::forgetAll();
        EXPECT_EQ(KeptFile::at(path, isDict).load(), Plist::fromXml(sound)) << "read again in the next run";
    }
}

// Neither a link nor a folder counts as a file of the game's own: loading gives nothing, and
// saving and removing are refused. The target holds sound content, so an empty answer from the
// link cannot be blamed on damage.
TEST(KeptFile, ALinkOrAFolderInItsPlaceStaysAndWhatALinkLeadsToIsLeftAlone) {
    const TemporaryFolder folder;
    const std::string target = folder.path() + "/elsewhere";
    ASSERT_TRUE(files::write(target, sound));
    ::chmod(target.c_str(), 0644);
    const std::string link = folder.path() + "/link.plist";
    fs::create_symlink(target, link);
    const std::string inTheWay = folder.path() + "/folder.plist";
    fs::create_directory(inTheWay);
    const int descriptor = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Descriptor root(descriptor);
    // The prefix carries its closing slash; the paths in the loop start with it and so are reached
    // through the descriptor.
    files::reachThrough(descriptor, folder.path() + '/');
    for (const std::string& path : {link, inTheWay}) {
        KeptFile& keeper = KeptFile::at(path, isDict);
        EXPECT_EQ(keeper.load(), std::nullopt) << path;
        EXPECT_FALSE(keeper.save(Plist::Dict{})) << path;
        EXPECT_FALSE(keeper.remove()) << path;
    }
    // Taken back while root is still in scope, so no later call depends on the descriptor.
    files::reachThrough(-1, {});
    KeptFile::forgetAll();
    // Looks at the link itself without following it, so a plain file put in its place would fail
    // here.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_directory(inTheWay));
    EXPECT_EQ(files::read(target), sound);
    // The mode was set by hand above, so a change made through the link would show.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"elsewhere", "folder.plist", "link.plist"}));
}

// The failed save leaves 12 moves on disk and 13 with the keeper. A later save of the other file
// then brings the 13 to disk, without another call on the first keeper.
TEST(KeptFile, ASaveThatFailedIsMadeUpByTheNextSaveThatWorksOfAnyFile) {
    const TemporaryFolder folder;
    const std::string stage = folder.path() + "/guankaunfinished.plist";
    const std::string days = folder.path() + "/olddailyrecord.dat";
    ASSERT_TRUE(files::write(stage, sound));
    KeptFile& stageKeeper = KeptFile::at(stage, isDict);
    const Plist newer = Plist::Dict{{"moves", "13"}};
    {
        // The inner block ends the fault, so that the later save can succeed.
        Fault fault(files::Call::Rename, ENOSPC, stage);
        EXPECT_FALSE(stageKeeper.save(newer));
    }
    // The new text had not yet taken the file's name when the rename failed, so the old text is
    // whole.
    EXPECT_EQ(files::read(stage), sound);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"guankaunfinished.plist"})
        << "no temporary file is left";
    EXPECT_EQ(stageKeeper.load(), newer) << "the page that comes back shows what it had";
    EXPECT_TRUE(KeptFile::at(days, isDict).save(Plist::Dict{}));
    // Reads by path and not through the keeper, whose memory would give 13 moves even if nothing
    // had been written.
    EXPECT_EQ(Plist::load(stage), newer);
    KeptFile::forgetAll();
}

// Here the file can be read but its tags are never closed. That leaves the keeper Free and not
// Untouchable: a save may go ahead, and the old bytes are found under the added ".damaged".
TEST(KeptFile, ADamagedOneIsSetAsideBeforeAnythingTakesItsPlace) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/guanka.dat";
    ASSERT_TRUE(files::write(path, "<plist><dict>"));
    KeptFile& keeper = KeptFile::at(path, isDict);
    EXPECT_EQ(keeper.load(), std::nullopt);
    EXPECT_EQ(keeper.state(), KeptFile::State::Free);
    EXPECT_TRUE(keeper.save(Plist::Dict{}));
    EXPECT_EQ(files::read(path + ".damaged"), "<plist><dict>");
    KeptFile::forgetAll();
}

TEST(UserData, AFileThatCannotBeReadIsNeitherWrittenOverNorSetAside) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/userdata.plist";
    for (const Unreadable& unreadable : unreadables) {
        SCOPED_TRACE(unreadable.name);
        ASSERT_TRUE(files::write(path, sound));
        Fault fault(unreadable.call, unreadable.error, path);
        {
            // The fault covers just the constructor. The flush that fails later does so because of
            // what was remembered from it, not because of the gate.
            UserData data(path);
            fault.end();
            data.setInteger("score", 5);
            EXPECT_FALSE(data.flush());
        }
        // Comes after the block, so anything the destructor of data might write is checked too.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"userdata.plist"});
        EXPECT_EQ(files::read(path), sound);
        KeptFile::forgetAll();
    }
}

TEST(Files, ARenameOrAFolderSyncThatFailsIsAFailedWriteAndLeavesNoTemporaryFile) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/game";
    ASSERT_TRUE(files::write(path, "old"));
    // SyncFolder has to stay last: its round may leave "new" in the file, and the other rounds
    // expect to find "old".
    for (const files::Call call : {files::Call::Create, files::Call::Rename, files::Call::SyncFolder}) {
        // Both hooks refer to variables of this round, so they are cleared before the round ends.
        std::vector<files::WriteProblem> told;
        files::setFailureListener(
            [&](const std::string&, files::WriteProblem problem) { told.push_back(problem); });
        // Unlike Fault, this fails the call for whichever path is named.
        files::setFaultGate([&](files::Call made, const std::string&) { return made == call ? EIO : 0; });
        EXPECT_FALSE(files::write(path, "new"));
        files::setFaultGate(nullptr);
        files::setFailureListener(nullptr);
        // One failed write is to be reported once, not once for each step that was given up.
        EXPECT_EQ(told, std::vector{files::WriteProblem::Other});
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"game"});
        // By the time the folder is synced the rename is done, so the old text can no longer be
        // promised.
        if (call != files::Call::SyncFolder) {
            EXPECT_EQ(files::read(path), "old");
        }
    }
}

TEST(Files, SettingALinkAsideMovesTheLinkAndLeavesWhatItLeadsTo) {
    const TemporaryFolder folder;
    const std::string target = folder.path() + "/theirs";
    ASSERT_TRUE(files::write(target, "theirs"));
    ::chmod(target.c_str(), 0644);
    fs::create_symlink(target, folder.path() + "/guanka.dat");
    // A rename acts on the link and not on its target, so the target keeps its name, mode and
    // text.
    EXPECT_TRUE(files::moveAside(folder.path() + "/guanka.dat"));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/guanka.dat.damaged"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
    EXPECT_EQ(files::read(target), "theirs");
}

// Somebody moves the data folder away and puts one of theirs in its place, and links a folder inside to one
// of theirs: the game goes on in its own folder, and nothing reaches theirs.
TEST(Files, NothingInsideTheDataFolderLeadsElsewhere) {
    const TemporaryFolder folder;
    const std::string data = folder.path() + "/data/";
    const std::string theirs = folder.path() + "/theirs/";
    ASSERT_TRUE(files::makeFolders(data + "RootDirectory") && files::makeFolders(theirs));
    // An open descriptor stays with the folder itself. When the name data later leads elsewhere,
    // it still reaches the folder opened here.
    const int descriptor = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Descriptor root(descriptor);
    files::reachThrough(descriptor, data);

    fs::rename(data, folder.path() + "/moved");
    fs::create_directory_symlink(theirs, folder.path() + "/data");
    EXPECT_TRUE(files::write(data + "RootDirectory/lastgame.plist", sound));
    // Asked by the new name, which lies outside the prefix, to show where the write really went.
    EXPECT_TRUE(files::isFile(folder.path() + "/moved/RootDirectory/lastgame.plist"));

    fs::create_directory_symlink(theirs, folder.path() + "/moved/RootDirectory/SdSaved");
    // Lies where the inner link leads, so the empty read below means the link was refused and not
    // that the file was missing.
    ASSERT_TRUE(files::write(theirs + "bait.sd", sound));
    files::ReadProblem problem{};
    EXPECT_EQ(files::read(data + "RootDirectory/SdSaved/bait.sd", problem), std::nullopt);
    EXPECT_EQ(problem, files::ReadProblem::NotAFile);
    EXPECT_FALSE(files::write(data + "RootDirectory/SdSaved/mine.sd", sound));
    EXPECT_FALSE(files::makeFolders(data + "RootDirectory/SdSaved"));
    EXPECT_FALSE(files::remove(data + "RootDirectory/SdSaved/bait.sd"));
    files::reachThrough(-1, {});
    EXPECT_EQ(namesIn(theirs), std::vector<std::string>{"bait.sd"});
}

// Writes cut short are left in the folder that was checked and in one of its folders, and somebody puts
// their own folder in place of the data folder and links to it from inside: what the game lists and clears
// away at start is only its own.
TEST(Files, ListingsAndTheClearingOfCutWritesStayInTheDataFolder) {
    const TemporaryFolder folder;
    const std::string data = folder.path() + "/data/";
    const std::string theirs = folder.path() + "/theirs/";
    ASSERT_TRUE(files::makeFolders(data + "RootDirectory/report") &&
                files::makeFolders(theirs + "RootDirectory"));
    // Theirs has cut writes at its top and in its RootDirectory, so a clearing that went by the
    // name data would delete them.
    for (const std::string& cut : {data + ".writing-ours01", data + "RootDirectory/report/.writing-ours02",
                                   theirs + ".writing-their1", theirs + "RootDirectory/.writing-their2"})
        ASSERT_TRUE(files::write(cut, "cut"));
    // Begins like a cut write but was set aside, so the clearing has to leave it.
    ASSERT_TRUE(files::write(data + "RootDirectory/report/.writing-ours03.damaged", "set aside"));
    const int descriptor = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Descriptor root(descriptor);
    files::reachThrough(descriptor, data);
    const std::string moved = folder.path() + "/moved/";
    fs::rename(data, moved);
    fs::create_directory_symlink(theirs, folder.path() + "/data");
    fs::create_directory_symlink(theirs, moved + "RootDirectory/linked");

    std::vector<std::string> listed;
    for (const files::Entry& entry : files::list(data + "RootDirectory/"))
        listed.push_back(entry.name + (entry.isFolder ? "/" : ""));
    std::ranges::sort(listed);
    // The link has no slash: it is listed by name but not as a folder, though it leads to one.
    EXPECT_EQ(listed, (std::vector<std::string>{"linked", "report/"}));
    EXPECT_TRUE(files::list(data + "RootDirectory/linked/").empty());
    // Must run before reachThrough is taken back, as the plain path now leads into theirs.
    files::removeUnfinishedWrites(data);
    files::reachThrough(-1, {});

    EXPECT_EQ(namesIn(moved), (std::vector<std::string>{"RootDirectory"}));
    EXPECT_EQ(namesIn(moved + "RootDirectory/report"), std::vector<std::string>{".writing-ours03.damaged"});
    EXPECT_EQ(namesIn(theirs), (std::vector<std::string>{".writing-their1", "RootDirectory"}));
    EXPECT_EQ(namesIn(theirs + "RootDirectory"), std::vector<std::string>{".writing-their2"});
}

} // namespace
} // namespace sudoku
