/*
 * Reads the game's own sources as text and checks them against the folder layout and the built
 * resources. search() walks SOURCE_FOLDER and collects the first regex group of each match with
 * its file; the tests turn a file's first path part into a height with heightOf(), or look the
 * text up among pictures and English texts.
 */
#include "assets/resources.h"
#include "engine/data/text.h"

#include <algorithm>
#include <regex>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

/// From the bottom up.
const std::vector<std::string> folders{"engine", "services", "puzzle_engine", "ui",    "board", "play",
                                       "online", "stages",   "editor",        "pages", "app",   "desktop"};

struct Find {
    /// From the source folder.
    fs::path file;
    std::string text;
};

// The first group of every match in the game's sources. Only lines that hold `clue` are searched.
std::vector<Find> search(std::string_view clue, const std::string& pattern) {
    const std::regex expression(pattern);
    std::vector<Find> finds;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
        // A path that cannot be read counts as empty text and adds no finds.
        for (const std::string& line : splitText(files::read(entry.path()).value_or(""), "\n")) {
            if (line.find(clue) == std::string::npos || trimmed(line).starts_with("//"))
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
                finds.push_back({entry.path().lexically_relative(SOURCE_FOLDER), (*match)[1]});
        }
    }
    // Without a find the loops of the callers would pass without checking anything.
    EXPECT_FALSE(finds.empty()) << pattern;
    return finds;
}

// The position in the list, engine 0 to desktop 11; a folder that is not listed gets 12 and so
// counts as above them all.
std::ptrdiff_t heightOf(const std::string& folder) {
    return std::ranges::find(folders, folder) - folders.begin();
}

TEST(Sources, NoIncludePointsUpTheLayout) {
    for (const auto& [file, included] : search("#include", R"(#include "(\w+)/)")) {
        if (file != "desktop/main.cpp") {
            EXPECT_LE(heightOf(included), heightOf(*file.begin())) << file << " includes " << included;
        }
    }
}

// Names that are put together at run time are caught by the test driver instead.
TEST(Sources, EveryPictureTheyNameIsThere) {
    for (const auto& [file, name] : search(".png\"", R"re("(\w[\w/-]*\.png)")re"))
        EXPECT_TRUE(files::isFile(builtResource("image/default/" + name)) ||
                    files::isFile(builtResource(name)))
            << file << ": " << name;
}

TEST(Sources, EveryTextKeyTheyNameIsThere) {
    const TextTable english =
        parseTextTable(files::read(builtResource(textsResourceOf(Language::English))).value_or(""));
    std::vector<Find> keys = search("LocalString(", R"re(LocalString\("([^"]+)"[,)])re");
    // A key needs a letter or digit at its end, so a prefix such as "LEVEL_" that is completed at
    // run time does not match.
    for (const Find& find : search("\"", R"re("([A-Z]+_[A-Za-z0-9_]*[A-Za-z0-9])")re")) {
        if (heightOf(*find.file.begin()) > heightOf("engine") && *find.file.begin() != "desktop")
            keys.push_back(find);
    }
    for (const auto& [file, key] : keys)
        EXPECT_TRUE(english.contains(key)) << file << ": " << key;
}

} // namespace
} // namespace sudoku
