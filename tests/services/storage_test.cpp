/*
 * Files, saved games, settings and the unpacking of bundled archives are tested against a data
 * folder that outlives a restart within a test. A write gate plays the part of the disk: it sees
 * the path of a write and refuses it by returning false. Searching and unpacking go on after the
 * call that starts them, so helpers wait for their end before results are read. In the loader
 * tests, the flags and files left by one run decide what the next run does.
 */
#include "engine/core/user_data.h"
#include "engine/core/worker.h"
#include "services/notifications.h"
#include "services/services_fixture.h"
#include "services/storage/file_finder.h"
#include "services/storage/resource_startup_load.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/sd_saved_item.h"
#include "services/storage/setting_factory.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <latch>

namespace sudoku {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using Files = ServicesTest;

TEST_F(Files, AFailedWriteOrCopyIsReportedAndKeepsTheOldFile) {
    const std::string path = game_.dataFolder() + "game.sd";
    ASSERT_TRUE(SdFileUtil::writeToFile("old", path));
    EXPECT_FALSE(SdFileUtil::copyFile("resource/no-such-file.txt", path));
    // From here every write is refused. The old text must survive, so a write may not empty its
    // target before it has succeeded.
    files::setWriteGate([](const std::string&) { return false; });
    EXPECT_FALSE(SdFileUtil::writeToFile("new", path));
    EXPECT_FALSE(SdFileUtil::copyFile("resource/trophylist.txt", path));
    EXPECT_EQ(SdFileUtil::readFile(path), "old");
}

TEST_F(Files, AFolderIsMadeWithItsParentsUnlessAFileHasItsName) {
    const std::string folder = game_.dataFolder() + "a/b/c/";
    EXPECT_TRUE(SdFileUtil::createDirectory(folder));
    // Asking for a folder that already exists counts as success.
    EXPECT_TRUE(SdFileUtil::createDirectory(folder));
    ASSERT_TRUE(SdFileUtil::writeToFile("", folder + "d"));
    EXPECT_FALSE(SdFileUtil::createDirectory(folder + "d/"));
    EXPECT_TRUE(SdFileUtil::fileExist(folder + "d"));
    // An empty file exists but reads as no content, so callers cannot use readFile() to tell it
    // from a missing one.
    EXPECT_EQ(SdFileUtil::readFile(folder + "d"), std::nullopt);
}

class SavedGames : public ServicesTest {
protected:
    // The finder only takes the request here; its list is read after it reports that it has
    // stopped, since before that it could be incomplete or left from an earlier search.
    std::vector<std::string> search() {
        FileFinder* finder = FileFinder::getInstance();
        finder->requestFindSavedSudoku();
        game_.waitUntil([&] { return finder->isFindSavedSudokuStopped(); });
        return finder->foundFiles();
    }
};

TEST_F(SavedGames, EachSearchFindsTheGamesThatAreThereThen) {
    const std::string folder = SdFileUtil::getSdSavedDirectory();
    EXPECT_THAT(search(), IsEmpty());

    ASSERT_TRUE(SdFileUtil::createDirectory(folder + "folder.sd"));
    // The extension must be exactly sd in either case, so "sd" without a dot and "e.sd.bak" are
    // passed over. "folder.sd" matches by name but is a folder, and the search does not descend
    // into it.
    for (const char* name : {"a.sd", "B.SD", "c.sdx", "sd", "e.sd.bak", "folder.sd/f.sd"})
        ASSERT_TRUE(SdFileUtil::writeToFile("game", folder + name));
    EXPECT_THAT(search(), UnorderedElementsAre(folder + "a.sd", folder + "B.SD"));
    EXPECT_THAT(SdFileUtil::FindAllFile(folder, "").subfolders, ElementsAre(folder + "folder.sd/"));

    SdFileUtil::deleteFile(folder + "a.sd");
    EXPECT_THAT(search(), ElementsAre(folder + "B.SD"));
}

// While the game runs, somebody puts a link to a folder of theirs where the saved games are.
TEST_F(SavedGames, ALinkInPlaceOfTheirFolderListsNothingOfWhereItLeads) {
    const std::string folder = SdFileUtil::getSdSavedDirectory();
    const TemporaryFolder theirs;
    ASSERT_TRUE(SdFileUtil::writeToFile("game", theirs.path() + "/theirs.sd"));
    ASSERT_TRUE(SdFileUtil::createDirectory(theirs.path() + "/folder.sd/"));
    ASSERT_TRUE(SdFileUtil::createDirectory(folder));
    // The real folder is still empty, so it can be removed to free its name for the link.
    std::filesystem::remove(folder);
    // The trailing slash is cut off because the link has to be created under the bare name.
    std::filesystem::create_directory_symlink(theirs.path(), folder.substr(0, folder.size() - 1));
    EXPECT_THAT(search(), IsEmpty());
    const SdFileUtil::Listing listing = SdFileUtil::FindAllFile(folder, "");
    EXPECT_THAT(listing.files, IsEmpty());
    EXPECT_THAT(listing.subfolders, IsEmpty());
}

TEST_F(SavedGames, AFileThatHasVanishedSortsFirstWithoutATime) {
    const std::string path = game_.dataFolder() + "a.sd";
    ASSERT_TRUE(SdFileUtil::writeToFile("game", path));
    // Making an item from a missing file does not fail; its time is left empty, and the empty text
    // sorts ahead of a date.
    std::vector items{SdSavedItem::fromFile(path), SdSavedItem::fromFile(path + ".gone")};
    sortVector(items);
    EXPECT_EQ(items[0].creationTime, "");
    EXPECT_THAT(items[1].creationTime, testing::MatchesRegex("20..-..-.. ..:.."));
}

using Settings = ServicesTest;

TEST_F(Settings, DefaultsAreNotStoredAndChangesReachTheDiskAtOnce) {
    EXPECT_TRUE(isSettingOn(KSettingErrorLimit));
    EXPECT_FALSE(isSettingOn(KSettingSmartHint));
    EXPECT_FALSE(isSettingOn("no such setting"));
    // Reading a default must not write it: a key is in the user data only once it has been set.
    EXPECT_FALSE(runtime().userData().contains(KSettingErrorLimit));

    SettingFactory::instance()->setValueForKey(KSettingErrorLimit, 0);
    // A second UserData opened on the same file sees only what has reached the disk, so the
    // running engine cannot answer from memory.
    EXPECT_EQ(UserData(game_.dataFolder() + std::string(userDataFileName)).text(KSettingErrorLimit), "0");
    restart();
    EXPECT_FALSE(isSettingOn(KSettingErrorLimit));
}

TEST_F(Settings, TwoThreadsShareOneRegistry) {
    constexpr int changes = 20;
    // Reading and then setting are two calls, so two threads counting on one key could lose steps.
    // Each thread has its own key, which leaves the shared registry itself as the thing under
    // test.
    const auto countUp = [](const char* key) {
        for (int i = 0; i < changes; ++i)
            SettingFactory::instance()->setValueForKey(key,
                                                       SettingFactory::instance()->getValueForKey(key) + 1);
    };
    std::thread other(countUp, KResourceExtractedSucc1);
    countUp(KSettingAppThemeKey);
    other.join();
    restart();
    EXPECT_EQ(SettingFactory::instance()->getValueForKey(KResourceExtractedSucc1), changes);
    EXPECT_EQ(SettingFactory::instance()->getValueForKey(KSettingAppThemeKey), changes);
}

// Drives the startup loader through one complete run at a time. load() supplies a bank maker that
// reports the state of both archives, and finish() waits and checks what must hold after each run.
// Tests that start an unpacking themselves call finish() directly.
class Loader : public ServicesTest {
protected:
    Loader() {
        SdFileUtil::createDirectory(SdFileUtil::getTempDirectory());
        SdFileUtil::createDirectory(SdFileUtil::getPuzzleDirectory());
    }

    /// Runs the loader to its end, which is always the same: the bank, then one notification. The bank finds
    /// the banks' archive whole when its file is there, and the stages' after that many builds. Gives the
    /// number of builds.
    int load(int damagedStageBuilds = 0) {
        // The maker is kept and counts on through later unpackings, so each load() has to begin
        // from zero.
        builds_ = 0;
        // The loader keeps the bank's maker for the unpackings asked for later, so it holds nothing of this
        // call.
        ResourceStartupLoad::getInstance()->startLoad(
            {{{{"puzzle/easy1.sd"}, {"guanka/guanka1500.sd"}}}, [this, damagedStageBuilds] {
                 EXPECT_EQ(*notifications_, 0) << "the bank comes first";
                 // The first answer is about the banks' archive, the second about the stages'.
                 // With damagedStageBuilds at 1, the first build reports damage because 1 > 1 is
                 // false, and the second reports whole because 2 > 1.
                 return ResourceStartupLoad::ForEachArchive{files::isFile(bank_),
                                                            ++builds_ > damagedStageBuilds};
             }});
        finish();
        return builds_;
    }

    /// Waits for the loader's work, and checks that it ended as every run of it does.
    void finish() {
        ResourceStartupLoad* loader = ResourceStartupLoad::getInstance();
        // A counter lasts only as long as its scene, so each run needs a new one, registered
        // before the frames that may deliver the notification.
        notifications_ = counterOf(KNotificationPuzzleReadFinished);
        // The extra second gives a surplus notification time to arrive, so the check for exactly
        // one means something.
        game_.waitUntil([&] { return loader->isFinished(); }).wait(1s);
        EXPECT_EQ(*notifications_, 1);
        EXPECT_FALSE(loader->mustWaitForPuzzles());
        EXPECT_THAT(SdFileUtil::FindAllFile(SdFileUtil::getTempDirectory(), "").files, IsEmpty());
    }

    // Starts as a real zero because the maker may read it before finish() has put a counter in its
    // place.
    std::shared_ptr<const int> notifications_ = std::make_shared<int>(0);
    int builds_ = 0;
    const std::string bank_ = SdFileUtil::getPuzzleDirectory() + "puzzle/easy1.sd";
    const std::string trophyList_ = SdFileUtil::getPuzzleDirectory() + "trophylist.txt";
};

TEST_F(Loader, UnpacksAtTheFirstStartAndTouchesNothingAtTheSecond) {
    EXPECT_TRUE(ResourceStartupLoad::getInstance()->mustWaitForPuzzles());
    load();
    EXPECT_TRUE(SdFileUtil::fileExist(bank_));
    EXPECT_EQ(SdFileUtil::readFile(trophyList_), runtime().readResource("resource/trophylist.txt"));

    restart();
    EXPECT_FALSE(ResourceStartupLoad::getInstance()->mustWaitForPuzzles());
    // Any write fails the test, yet the gate lets it through so that the loader behaves as it
    // normally would.
    files::setWriteGate([](const std::string& path) {
        ADD_FAILURE() << "wrote " << path;
        return true;
    });
    load();
}

// The other archive keeps its flag and its files, however the bank finds the failed one's.
TEST_F(Loader, AnArchiveThatWasNotUnpackedWholeIsTriedAgainAloneAtTheNextStart) {
    // Only the bank file is refused, so the banks' archive fails while the stages' archive
    // succeeds.
    files::setWriteGate([this](const std::string& path) { return path != bank_; });
    EXPECT_EQ(load(), 2) << "one more try after the bank found the file missing";
    EXPECT_FALSE(isSettingOn(KResourceExtractedSucc1));
    EXPECT_TRUE(isSettingOn(KResourceExtractedSucc3));

    restart();
    std::vector<std::string> written;
    // Replaces the refusing gate before the loader starts, and records which paths this run
    // writes.
    files::setWriteGate([&](const std::string& path) {
        written.push_back(path);
        return true;
    });
    EXPECT_EQ(load(), 1);
    EXPECT_TRUE(isSettingOn(KResourceExtractedSucc1));
    EXPECT_TRUE(SdFileUtil::fileExist(bank_));
    EXPECT_THAT(written, Contains(bank_));
    EXPECT_THAT(written, Not(Contains(HasSubstr("guanka"))));
}

// A new player whose disk was full at the first start need not start again once there is room.
TEST_F(Loader, WhatTheDiskRefusedIsUnpackedAgainWheneverAsked) {
    ResourceStartupLoad* loader = ResourceStartupLoad::getInstance();
    files::setWriteGate([this](const std::string& path) { return path != bank_; });
    load();
    // True means that an unpacking was started. A second call during it gives false, and so does a
    // call when nothing is left to do.
    ASSERT_TRUE(loader->unpackAgainWhereTheDiskRefused());
    EXPECT_FALSE(loader->unpackAgainWhereTheDiskRefused()) << "while the first is under way";
    EXPECT_TRUE(loader->mustWaitForPuzzles());
    finish();
    // The gate still refuses the bank file, so the retry ends normally but leaves the archive
    // unmarked.
    EXPECT_FALSE(isSettingOn(KResourceExtractedSucc1));

    files::setWriteGate(nullptr);
    ASSERT_TRUE(loader->unpackAgainWhereTheDiskRefused());
    finish();
    EXPECT_TRUE(isSettingOn(KResourceExtractedSucc1));
    EXPECT_TRUE(SdFileUtil::fileExist(bank_));
    EXPECT_FALSE(loader->unpackAgainWhereTheDiskRefused()) << "nothing is left to unpack";
}

TEST_F(Loader, AFileThatIsMissingOrCutShortIsUnpackedAgainBeforeTheBankIsBuilt) {
    load();
    const std::string stages = SdFileUtil::getGuankaDirectory() + "guanka1500.sd";
    const std::string whole = *files::read(stages);
    // Each round relies on the one before having mended its damage. The maker reports the stages
    // as whole at once, so the loader must notice a shortened or emptied file by itself.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"missing", [&] { files::remove(bank_); }},
        {"a folder", [&] { ASSERT_TRUE(files::remove(bank_) && files::makeFolders(bank_ + "/x")); }},
        {"cut short", [&] { ASSERT_TRUE(files::write(stages, whole.substr(0, whole.size() - 20))); }},
        {"emptied", [&] { ASSERT_TRUE(files::write(stages, "")); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        restart();
        load();
        EXPECT_TRUE(files::isFile(bank_));
        EXPECT_EQ(files::read(stages), whole);
    }
}

TEST_F(Loader, ABankThatFindsAFileDamagedIsBuiltAgainAfterOneMoreUnpacking) {
    load();
    const std::string stages = SdFileUtil::getGuankaDirectory() + "guanka1500.sd";
    const std::string whole = *files::read(stages);
    // Five characters are overwritten in place, so the length stays the same and the damage shows
    // only when the bank reports it.
    ASSERT_TRUE(files::write(stages, std::string(whole).replace(1000, 5, "<<<<<")));
    restart();
    EXPECT_EQ(load(1), 2);
    EXPECT_EQ(files::read(stages), whole);
    EXPECT_TRUE(isSettingOn(KResourceExtractedSucc3));

    // A file that even that cannot mend waits for the next start; the banks' archive is not in question.
    restart();
    // Both builds report damage. There is no third attempt; the stages' flag is cleared instead,
    // which leaves the archive to the next start.
    EXPECT_EQ(load(2), 2);
    EXPECT_TRUE(isSettingOn(KResourceExtractedSucc1));
    EXPECT_FALSE(isSettingOn(KResourceExtractedSucc3));
}

TEST_F(Loader, ShutdownWaitsForTheWorkerAndTheNextStartFinishesItsWork) {
    // Lets the test shut down while the worker is in the middle of unpacking. Without the wait,
    // quit() could come before the work had begun and prove nothing.
    std::latch isUnpacking(1);
    files::setWriteGate([&](const std::string& path) {
        if (path.ends_with("/decrypt.dat"))
            isUnpacking.count_down();
        return true;
    });
    ResourceStartupLoad::getInstance()->startLoad({{}, [] {
                                                       ADD_FAILURE() << "ran after the shutdown";
                                                       return ResourceStartupLoad::ForEachArchive{true, true};
                                                   }});
    isUnpacking.wait();
    game_.quit();
    EXPECT_FALSE(Worker::isAnyRunning());

    // The gate refers to the local latch, and it is lifted once no worker is running that could
    // still call it.
    files::setWriteGate(nullptr);
    game_.launch();
    load();
    EXPECT_TRUE(SdFileUtil::fileExist(SdFileUtil::getPuzzleDirectory() + "puzzle/superlarge10.sd"));
}

} // namespace
} // namespace sudoku
