/*
 * Turns a game into a property list and back, and checks it on the way in. Both load, which reads
 * a file directly, and the functions for kept files judge a stored game by fromPlist, so they
 * agree on what is sound. Kept files are read, written and removed through the KeptFile for their
 * path, which is given that same check. A key written by toPlist has to be read in fromPlist as
 * well, or its value is lost on the next load.
 */
#include "play/files/game_dictionary.h"

#include "board/rules/cell_records.h"
#include "engine/data/kept_file.h"
#include "engine/data/plist.h"

#include <algorithm>

namespace sudoku {

namespace {

// These names are the stored format: with one changed, games already on disk would seem to lack
// that entry.
constexpr const char* cellsKey = "g";
constexpr const char* puzzleKey = "orgsd";
constexpr const char* solutionKey = "answer";
constexpr const char* levelKey = "l";
constexpr const char* secondsKey = "t";
constexpr const char* hintsKey = "h";
constexpr const char* errorsKey = "errornum";
constexpr const char* indexKey = "guankalevel";
constexpr const char* dateKey = "dailydate";

std::vector<std::string> textsOf(const Plist& array) {
    std::vector<std::string> texts;
    for (const Plist& entry : array.array())
        texts.push_back(entry.text());
    return texts;
}

// An empty text means Easy, so a game stored without a level still loads. Text that is no number
// becomes -1 and is refused like any other number outside 0 to levelCount - 1.
std::optional<GameLevelType> levelOf(const Plist& value) {
    if (value.text().empty())
        return GameLevelType::Easy;
    const std::int64_t number = value.integer().value_or(-1);
    if (number < 0 || number >= levelCount)
        return std::nullopt;
    return static_cast<GameLevelType>(number);
}

// Clamps in 64 bits before narrowing, so that a huge number cannot wrap: 5,000,000,000 gives
// 999,999,999 and -3 gives 0.
int countOf(const Plist& value, int fallback, int most = largestStoredCount) {
    return static_cast<int>(std::clamp<std::int64_t>(value.integer().value_or(fallback), 0, most));
}

// Takes the number only if it turns back into the same text: "12" gives 12, while "", "-1" and
// "012" give none. An index is not moved into range as a count is, because it would then point to
// a different puzzle.
std::optional<int> indexOf(const Plist& value) {
    const int index = countOf(value, 0);
    return std::to_string(index) == value.text() ? std::optional(index) : std::nullopt;
}

std::string textOf(const std::vector<SdItem>& cells, int SdItem::* number) {
    std::string text;
    for (const SdItem& cell : cells)
        text += sudokuNumToCharacter(cell.*number);
    return text;
}

} // namespace

std::optional<GameDictionary> GameDictionary::fresh(std::string_view gameText, GameLevelType level,
                                                    int hints) {
    std::vector<SdItem> cells = itemsFromGameText(gameText);
    if (cells.empty())
        return std::nullopt;
    return GameDictionary{.cells = std::move(cells), .level = level, .hints = hints};
}

std::optional<GameDictionary> GameDictionary::fromPlist(const Plist& plist) {
    const std::string& puzzle = plist[puzzleKey].text();
    const std::string& solution = plist[solutionKey].text();
    const std::optional<GameLevelType> level = levelOf(plist[levelKey]);
    std::optional<std::vector<SdItem>> cells = readCellRecords(textsOf(plist[cellsKey]), puzzle + solution);
    // The cell records were checked against both texts joined, which does not show where the
    // puzzle ends. Comparing the lengths catches a wrong split, such as 80 and 82 characters.
    if (!level || !cells || puzzle.size() != solution.size())
        return std::nullopt;
    // Hints are capped at newGameHints as well as defaulting to it, so a stored 7 comes back as 3.
    return GameDictionary{.cells = std::move(*cells),
                          .level = *level,
                          .seconds = countOf(plist[secondsKey], 0),
                          .hints = countOf(plist[hintsKey], newGameHints, newGameHints),
                          .errors = countOf(plist[errorsKey], 0),
                          .index = indexOf(plist[indexKey]),
                          .dailyDate = plist[dateKey].text()};
}

std::optional<GameDictionary> GameDictionary::load(const std::string& path) {
    const std::optional<Plist> plist = Plist::load(path);
    return plist ? fromPlist(*plist) : std::nullopt;
}

KeptFile& GameDictionary::keeperOf(const std::string& path) {
    return KeptFile::at(path, [](const Plist& plist) { return fromPlist(plist).has_value(); });
}

std::optional<GameDictionary> GameDictionary::loadOrSetAside(const std::string& path) {
    const std::optional<Plist> kept = keeperOf(path).load();
    return kept ? fromPlist(*kept) : std::nullopt;
}

bool GameDictionary::keepAt(const std::string& path) const {
    return keeperOf(path).save(toPlist());
}

bool GameDictionary::removeKept(const std::string& path) {
    return keeperOf(path).remove();
}

// Compares the puzzle and solution but not the progress, since the unsaved copy may hold other
// moves or another time of this same game. A different game waiting for the same path is left
// alone.
void GameDictionary::forgetUnkept(const std::string& path) const {
    keeperOf(path).forgetUnsaved([this](const Plist& plist) {
        const std::optional<GameDictionary> unkept = fromPlist(plist);
        return unkept && unkept->gameText() == gameText();
    });
}

Plist GameDictionary::toPlist() const {
    Plist plist;
    plist.set(cellsKey, Plist::texts(writeCellRecords(cells)));
    plist.set(puzzleKey, textOf(cells, &SdItem::orgNumber));
    plist.set(solutionKey, textOf(cells, &SdItem::answer));
    plist.set(levelKey, Plist::number(static_cast<int>(level)));
    plist.set(secondsKey, Plist::number(seconds));
    plist.set(hintsKey, Plist::number(hints));
    plist.set(errorsKey, Plist::number(errors));
    // Left out when there is none, because a 0 written in its place would read back as a real
    // index.
    if (index)
        plist.set(indexKey, Plist::number(*index));
    if (!dailyDate.empty())
        plist.set(dateKey, dailyDate);
    return plist;
}

bool GameDictionary::save(const std::string& path) const {
    return toPlist().save(path);
}

std::string GameDictionary::gameText() const {
    return textOf(cells, &SdItem::orgNumber) + textOf(cells, &SdItem::answer);
}

// Relies on the reading order: the last cell stands in the last column, so an x of 8 there gives a
// side of 9. The test for no cells comes first because back() needs at least one.
GridSizeType GameDictionary::grid() const {
    return cells.empty() ? GridSizeType::Nine : static_cast<GridSizeType>(cells.back().x + 1);
}

} // namespace sudoku
