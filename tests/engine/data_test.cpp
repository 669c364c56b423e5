/*
 * Checks how game data is turned into text and bytes and kept on disk: property lists, Base64,
 * UTF-8, file writing and the key-value store built on files. The formats are tested with round
 * trips and with broken input, which the plist and Base64 readers must answer with none. The file
 * tests work in a temporary folder and look at the bytes, permissions, leftovers and reported
 * problems after a write. Where access has to be denied, a forked child gives up its rights and
 * answers through its exit code, which the parent collects with waitpid.
 */
#include "engine/core/user_data.h"
#include "engine/data/base64.h"
#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "engine/data/text.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

TEST(Plist, ReadsBackWhatItWrote) {
    // These are values that XML easily loses: markup characters, text of blanks alone, and a
    // carriage return, which a parser turns into a line feed unless it is written as a character
    // reference.
    const Plist list(Plist::Dict{{"markup", "<a href=\"x\">&amp;</a>"},
                                 {"blanks", "  "},
                                 {"lines", " one\r\ntwo\t"},
                                 {"empty", ""},
                                 {"数独", Plist::Array{Plist::number(-7), Plist::Dict{}, Plist::Array{}}}});
    EXPECT_EQ(Plist::fromXml(list.toXml()), list);
}

TEST(Plist, ReadsAnythingMalformedAsNone) {
    const std::string whole = Plist(Plist::Dict{{"key", Plist::texts({"a", "b"})}}).toXml();
    // The longest prefix tried lacks two characters. The loss of just the last one is tested
    // below, for looksSaved.
    for (std::size_t length = 0; length < whole.size() - 1; ++length)
        EXPECT_FALSE(Plist::fromXml(whole.substr(0, length))) << length;

    // A reader that calls itself for each level without a limit could run out of stack here
    // instead of returning none.
    std::string bottomless = "<plist>";
    for (int depth = 0; depth < 100000; ++depth)
        bottomless += "<array>";
    for (const std::string& xml :
         {std::string("<plist><dict><key>a</key></dict></plist>"),
          std::string("<plist><dict><string>a</string><string>b</string></dict></plist>"),
          std::string("<plist><thing/></plist>"), std::string("<dict/>"), bottomless})
        EXPECT_FALSE(Plist::fromXml(xml)) << xml.substr(0, 80);
}

TEST(Plist, LooksSavedOnlyWhenBothEndsAreThere) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/list";
    const std::string whole = Plist(Plist::Dict{{"key", "value"}}).toXml();
    ASSERT_TRUE(files::write(path, whole));
    EXPECT_TRUE(Plist::looksSaved(path));
    for (const std::string& bytes : {whole.substr(0, whole.size() - 1), whole.substr(1), std::string()}) {
        ASSERT_TRUE(files::write(path, bytes));
        EXPECT_FALSE(Plist::looksSaved(path)) << bytes;
    }
    EXPECT_FALSE(Plist::looksSaved(folder.path()));
    EXPECT_FALSE(Plist::looksSaved(folder.path() + "/missing"));
}

TEST(Base64, CodesBothWaysAndRefusesOtherText) {
    // The lengths give two, one and no padding characters. The bytes FB FF split into the values
    // 62, 63 and 60, so the last pair covers both + and /.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // Line breaks are skipped and padding may be left off: Zm9v gives foo, and Yg gives b.
    EXPECT_EQ(base64::decode("Zm9v\r\nYg"), "foob");
    // A lone character carries just 6 bits, a blank is not skipped as a line break is, nothing may
    // follow the padding, and the last text lies outside the alphabet.
    for (const char* text : {"Z", "Zm 9v", "Zg==Zg==", "名前"})
        EXPECT_FALSE(base64::decode(text)) << text;
}

TEST(Utf8, RepairsOnlyWhatIsBroken) {
    EXPECT_EQ(utf8::repaired("aé数😀"), "aé数😀");
    // E6 95 begins a three-byte character that never ends, and each of the two bytes is replaced
    // by a mark of its own.
    EXPECT_EQ(utf8::repaired("a\xE6\x95"), "a\uFFFD\uFFFD");
    // In order: an overlong slash, the surrogate D800, the value 110000 beyond the last code
    // point, a continuation byte without a start, and a slash overlong in three bytes.
    for (const char* broken : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE0\x80\xAF"})
        EXPECT_FALSE(utf8::isValid(broken));
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElseAndSaysWhy) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/game";
    ASSERT_TRUE(files::write(path, "old"));
    std::vector<files::WriteProblem> told;
    // The listener holds a reference to told, so it has to be taken off before told goes out of
    // scope.
    files::setFailureListener(
        [&](const std::string&, files::WriteProblem problem) { told.push_back(problem); });

    files::setWriteGate([](const std::string&) { return false; });
    EXPECT_FALSE(files::write(path, "new"));
    files::setWriteGate(nullptr);
    // 300 characters are more than common file systems allow in one name.
    EXPECT_FALSE(files::write(folder.path() + '/' + std::string(300, 'n'), "new"));
    // The length of 2 keeps the zero byte in the string. A system call would stop reading there
    // and hit the old file itself.
    EXPECT_FALSE(files::write(path + std::string("\0x", 2), "new"));
    ASSERT_TRUE(files::makeFolders(folder.path() + "/folder/inside"));
    EXPECT_FALSE(files::write(folder.path() + "/folder", "new"));
    files::setFailureListener(nullptr);

    using enum files::WriteProblem;
    EXPECT_EQ(told, (std::vector{DiskFull, Other, Other, Other}));
    EXPECT_EQ(files::read(path), "old");
    // Counts game and folder, without descending into folder; a temporary file left by a failed
    // write would make it more.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

// Root may write anywhere, so a child process that is nobody tries it.
TEST(Files, AFolderThatMayNotBeWrittenIsNoPermission) {
    const TemporaryFolder folder;
    // Others may enter and read but not write, which stops a child that has become nobody. A child
    // that was not root still owns the folder, and its chmod below takes away its own right to
    // write.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = ::fork();
    if (child == 0) {
        // Code 2 tells a failed change of user from a failed check. _exit skips destructors and
        // exit handlers, so the child does not clean up what its parent still uses.
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(2);
        std::optional<files::WriteProblem> told;
        files::setFailureListener([&](const std::string&, files::WriteProblem problem) { told = problem; });
        ::chmod(folder.path().c_str(), 0555);
        ::_exit(!files::write(folder.path() + "/game", "new") && told == files::WriteProblem::NoPermission
                    ? 0
                    : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Progress is nobody else's to read, even where a folder lets them in or is theirs. Root reads anything, so a
// child process that is nobody tries it.
TEST(Files, AWrittenFileIsItsOwnersAlone) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/lastgame.plist";
    // The folder is open to everyone, so a refusal has to come from the file's own permissions.
    fs::permissions(folder.path(), fs::perms::all);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
    }
    // Written twice, so that replacing a file is covered as well as creating one.
    ASSERT_TRUE(files::write(path, "old") && files::write(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    if (::geteuid() != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because a process that has given up root as its user may no longer
        // change its groups.
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(2);
        ::_exit(files::read(path) ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(UserData, SurvivesARestartAndConvertsOnReading) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/data";
    {
        UserData data(path);
        data.setInteger("number", -5);
        data.setText("digits", "+12");
        data.setText("word", "12 monkeys");
        data.setText("huge", "99999999999");
    }
    // The first object is gone by now, so these values come from the file.
    const UserData data(path);
    EXPECT_EQ(data.text("number"), "-5");
    EXPECT_EQ(data.integer("digits"), 12);
    // Text that is a number just at its start, a number too large for 32 bits and an absent key
    // all give the fallback.
    for (const char* key : {"word", "huge", "missing"})
        EXPECT_EQ(data.integer(key, 7), 7) << key;
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(UserData, SetsEveryDamagedFileAside) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/data";
    for (const char* damage : {"first", "second"}) {
        // The second pass overwrites the good file that the first one left, and then finds the
        // name .damaged taken.
        ASSERT_TRUE(files::write(path, damage));
        UserData(path).setInteger("key", 1);
    }
    EXPECT_EQ(files::read(path + ".damaged"), "first");
    EXPECT_EQ(files::read(path + ".damaged2"), "second");
    EXPECT_EQ(fs::status(path + ".damaged").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(UserData(path).integer("key"), 1);
}

} // namespace
} // namespace sudoku
