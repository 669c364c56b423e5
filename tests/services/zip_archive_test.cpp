/*
 * Builds small ZIP archives in memory, extracts them through MivoZipArchive into a temporary
 * folder and compares what lands on disk. The fixture's extract() writes the bytes to archive.zip,
 * opens and unpacks them, and keeps the kind of failure in failedOnlyToWrite_; writtenFiles() then
 * lists the outcome. Folders persist between extractions within one test, so later steps can see,
 * or stumble over, what earlier ones left. Write gates and log sinks are set through free
 * functions and are reset before the locals they capture go away.
 */
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "services/archive/zip_archive.h"
#include "services/archive/zip_writer.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

namespace sudoku {
namespace {

class Unzip : public testing::Test {
protected:
    bool extract(const std::string& bytes, const std::stop_token& stop = {}, std::string_view onlyName = {}) {
        // The archive lies beside out/, not in it, so entries that climb one folder up would land
        // in root_, where writtenFiles() sees them.
        EXPECT_TRUE(files::write(root_ + "archive.zip", bytes));
        MivoZipArchive archive;
        const bool isWhole = archive.unzipOpenFile(root_ + "archive.zip") &&
                             archive.unzipFileToAndOverWrite(out_, stop, onlyName);
        failedOnlyToWrite_ = archive.failedOnlyToWrite();
        return isWhole;
    }

    bool extractEntries(const std::vector<ArchiveEntry>& entries, std::string_view onlyName = {}) {
        return extract(zipInMemory(entries).value(), {}, onlyName);
    }

    /// Every file but the archive, wherever it ended up.
    std::set<std::string> writtenFiles() const {
        std::set<std::string> names;
        // Cutting root_ off gives names such as out/a.sd; folders are passed over, so a leftover
        // empty folder does not count as written.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            if (entry.is_regular_file())
                names.insert(entry.path().string().substr(root_.size()));
        names.erase("archive.zip");
        return names;
    }

    /// Of the last extraction.
    bool failedOnlyToWrite_ = false;
    TemporaryFolder folder_;
    // root_ is built from folder_ and out_ from root_, so these three have to stay declared in
    // this order.
    std::string root_ = folder_.path() + "/";
    std::string out_ = root_ + "out/";
};

TEST_F(Unzip, WritesEveryEntryOverWhatWasThere) {
    const std::string large(100'000, 'x');
    ASSERT_TRUE(extractEntries({{"a.sd", "old"}}));
    // A trailing backslash marks a folder just as a slash does, and a name that only begins with
    // two dots, ..b, is an ordinary file.
    ASSERT_TRUE(
        extractEntries({{"a.sd", "new"}, {"empty\\", ""}, {"no/folder/entry.sd", large}, {"..b", ""}}));
    EXPECT_EQ(files::read(out_ + "a.sd"), "new");
    EXPECT_EQ(files::read(out_ + "no/folder/entry.sd"), large);
    EXPECT_EQ(files::read(out_ + "..b"), "");
    EXPECT_TRUE(files::isFolder(out_ + "empty"));
}

TEST_F(Unzip, FoldersObeyTheCreationMask) {
    const mode_t previous = umask(022);
    EXPECT_TRUE(extractEntries({{"folder/", ""}}));
    // umask() returns the mask it replaces: this call restores the old one and also shows that
    // unpacking left 022 in place. Full permissions 0777 without 022 make 0755.
    EXPECT_EQ(umask(previous), 022U);
    EXPECT_EQ(std::filesystem::status(out_ + "folder").permissions(), std::filesystem::perms{0755});
}

TEST_F(Unzip, RefusesNamesThatLeadOutOfTheFolder) {
    for (const std::string& name :
         std::vector<std::string>{"../x", "a/../../x", "..\\x", "a\\..\\..\\x", "\\x", root_ + "x"}) {
        // The good entry comes after the refused one and must still be written, although the
        // extraction as a whole reports failure.
        EXPECT_FALSE(extractEntries({{name, "evil"}, {"good", "kept"}})) << name;
        EXPECT_FALSE(failedOnlyToWrite_) << name;
        EXPECT_EQ(writtenFiles(), std::set<std::string>{"out/good"}) << name;
    }
}

// Zeros deflate a thousandfold: the archive is small, its entry is not.
const std::string swollen(std::size_t{5} << 20, '\0');

TEST_F(Unzip, RefusesArchivesMadeToSwell) {
    EXPECT_FALSE(extractEntries({{"swollen.sd", swollen}, {"good", "kept"}}));
    EXPECT_FALSE(failedOnlyToWrite_);
    EXPECT_EQ(writtenFiles(), std::set<std::string>{"out/good"});

    std::vector<ArchiveEntry> crowd(300, {"a", "1"});
    // The count is checked even though one name is wanted: 300 entries fail and 200 pass.
    EXPECT_FALSE(extractEntries(crowd, "a"));
    crowd.resize(200);
    EXPECT_TRUE(extractEntries(crowd, "a"));
}

TEST_F(Unzip, WithOneNameInflatesOnlyTheFirstEntryOfThatName) {
    EXPECT_TRUE(extractEntries({{"swollen.sd", swollen}, {"1.sd", "first"}, {"1.sd", swollen}}, "1.sd"));
    EXPECT_EQ(writtenFiles(), std::set<std::string>{"out/1.sd"});
    EXPECT_EQ(files::read(out_ + "1.sd"), "first");
    EXPECT_FALSE(extractEntries({{"1.sd", "first"}, {"../1.sd", "out"}}, "1.sd"))
        << "names are still checked";
    EXPECT_FALSE(extractEntries({{"1.sd", swollen}}, "1.sd"));
}

// Which a disk with room, or with permission, might take later; an archive that is damaged besides never.
TEST_F(Unzip, FailsWhenAnEntryCannotBeWritten) {
    EXPECT_FALSE(extractEntries({{"a", "a file"}, {"a/b", "needs a folder"}}));
    EXPECT_TRUE(failedOnlyToWrite_);
    EXPECT_FALSE(extractEntries({{"c/", ""}, {"c", "a folder is in the way"}}));
    EXPECT_TRUE(failedOnlyToWrite_);
    EXPECT_EQ(writtenFiles(), std::set<std::string>{"out/a"});
    // The folder c from the step before still blocks the file c, but the name ../x is damage of
    // its own, so the flag must be false.
    EXPECT_FALSE(extractEntries({{"c", "in the way"}, {"../x", "evil"}}));
    EXPECT_FALSE(failedOnlyToWrite_);
    EXPECT_TRUE(extractEntries({{"d", "fine"}}));
    EXPECT_FALSE(failedOnlyToWrite_);
}

TEST_F(Unzip, StopsBetweenEntriesWhenAskedAndDoesNotClaimSuccess) {
    std::stop_source source;
    files::setWriteGate([&](const std::string& path) {
        if (path == out_ + "b")
            source.request_stop();
        // Letting the write through finishes b; the stop request is noticed before c.
        return true;
    });
    EXPECT_FALSE(extract(zipInMemory({{"a", "1"}, {"b", "2"}, {"c", "3"}}).value(), source.get_token()));
    files::setWriteGate(nullptr);
    EXPECT_EQ(writtenFiles(), (std::set<std::string>{"out/a", "out/b"}));
}

TEST_F(Unzip, FailsOnWhatHoldsNoEntries) {
    EXPECT_FALSE(extract("no archive"));
    EXPECT_FALSE(extractEntries({}));
    EXPECT_FALSE(MivoZipArchive().unzipFileToAndOverWrite(out_));
}

TEST_F(Unzip, LogsEachStepInItsFixedWords) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    EXPECT_TRUE(extractEntries({{"puzzle/", ""}, {"puzzle/easy1.sd", "bank"}}));
    // minizip cannot find the end of an empty archive that starts at the file's first byte.
    EXPECT_FALSE(extract("\n" + zipInMemory({}).value()));
    EXPECT_FALSE(extract("no archive"));
    setLogSink(nullptr);

    const std::string path = root_ + "archive.zip";
    EXPECT_THAT(lines, testing::ElementsAre("start unzopen file : " + path, "succeed unzopen file : " + path,
                                            "2  entries in the zip file", "filename = puzzle/",
                                            "filename = puzzle/easy1.sd", "start unzopen file : " + path,
                                            "succeed unzopen file : " + path, "0  entries in the zip file",
                                            "unzGoToFirstFile fail", "unzOpenCurrentFile fail",
                                            "start unzopen file : " + path));
}

TEST_F(Unzip, DamageNeverYieldsAWrongFile) {
    const std::string content = "530070000600195000098000060800060003400803001700020006";
    const std::string sound = zipInMemory({{"bank", content}}).value();
    int failures = 0;
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::filesystem::remove_all(out_);
        std::string damaged = sound;
        damaged[at] ^= 0x04;
        const bool extracted = extract(damaged);
        failures += extracted ? 0 : 1;
        // The name itself may be hit: b (0x62) with bit 0x04 flipped is f (0x66), so the check
        // reads whatever name appeared and compares its content.
        const auto names = writtenFiles();
        ASSERT_EQ(names.size(), extracted ? 1U : 0U) << "byte " << at;
        for (const std::string& name : names)
            ASSERT_EQ(files::read(root_ + name), content) << "byte " << at;
    }
    // Some flips may go unnoticed without harming the content, but if none were caught the loop
    // would have proved nothing.
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace sudoku
