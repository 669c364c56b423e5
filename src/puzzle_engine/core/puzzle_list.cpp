#include "puzzle_engine/core/puzzle_list.h"

#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "engine/data/text.h"
#include "puzzle_engine/core/game_text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace sudoku::puzzle {
namespace {

constexpr char clueMark = '0';
constexpr char emptyMark = '1';

std::optional<GameLevelType> readLevel(std::optional<std::string_view> stored) {
    if (!stored)
        return std::nullopt;
    using Limits = std::numeric_limits<int>;
    return static_cast<GameLevelType>(
        std::clamp<std::int64_t>(parseInteger(*stored).value_or(0), Limits::min(), Limits::max() - 1) + 1);
}

std::optional<GameLevelType> readLevel(const Plist& stored) {
    return readLevel(stored.isNone() ? std::nullopt : std::optional<std::string_view>(stored.text()));
}

/// Reads the one form that `puzzleListXml` writes, and gives up at anything else: an entity, a comment, a
/// value that is not a text, a key at the root besides "data". What it gives up on, `Plist` reads whole.
/// The stages alone are 9,000 entries, and a tree of them would take five times the memory of the records.
class ListScanner {
public:
    explicit ListScanner(std::string_view xml) : rest_(xml) {}

    std::optional<PuzzleList> scan() {
        static constexpr std::string_view head =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
        if (!take(head) || !take("<dict>") || !take("<key>data</key>") || !take("<array>"))
            return std::nullopt;
        PuzzleList list;
        while (take("<dict>")) {
            if (!takeEntry(list.emplace_back()))
                return std::nullopt;
        }
        if (!take("</array>") || !take("</dict>") || !take("</plist>"))
            return std::nullopt;
        skipBlanks();
        return rest_.empty() ? std::optional(std::move(list)) : std::nullopt;
    }

private:
    // After the entry's "<dict>", up to its end. A key given twice counts with its last value, as in `Plist`.
    bool takeEntry(PuzzleRecord& record) {
        std::optional<std::string_view> level;
        while (!take("</dict>")) {
            const auto key = textIn("<key>", "</key>");
            const auto value = key ? textIn("<string>", "</string>") : std::nullopt;
            if (!value)
                return false;
            if (*key == "d")
                record.solution = *value;
            else if (*key == "m")
                record.mask = *value;
            else if (*key == "l")
                level = *value;
        }
        record.level = readLevel(level);
        return true;
    }

    std::optional<std::string_view> textIn(std::string_view open, std::string_view close) {
        if (!take(open))
            return std::nullopt;
        const std::size_t end = rest_.find_first_of("<&");
        if (end == std::string_view::npos || !rest_.substr(end).starts_with(close))
            return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        // A parser would normalise line breaks and drop a text of blanks alone; `Plist` does it that way.
        const bool isBlank = !text.empty() && text.find_first_not_of(' ') == std::string_view::npos;
        if (isBlank || std::ranges::any_of(text, [](char c) { return c >= 0 && c < ' '; }))
            return std::nullopt;
        rest_.remove_prefix(end + close.size());
        return text;
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n"), rest_.size())); }

    std::string_view rest_;
};

} // namespace

PuzzleRecord PuzzleRecord::of(const Game& game, std::optional<GameLevelType> level) {
    std::string mask;
    for (int cell = 0; cell < game.puzzle.shape().cellCount(); ++cell)
        mask += game.puzzle[cell] == 0 ? emptyMark : clueMark;
    return {game.solution.text(), mask, level};
}

std::string PuzzleRecord::gameText(int side) const {
    if (mask.size() != solution.size())
        return {};
    std::string text = solution + solution;
    for (std::size_t cell = 0; cell < mask.size(); ++cell)
        if (mask[cell] != clueMark)
            text[cell] = '0';
    return isSoundGameText(text, side) ? text : std::string();
}

PackedPuzzleList::PackedPuzzleList(const PuzzleList& list) {
    std::size_t length = 0;
    for (const PuzzleRecord& record : list)
        length += record.solution.size() + record.mask.size();
    text_.reserve(length);
    entries_.reserve(list.size());
    constexpr char emptyBit = '\x80';
    for (const PuzzleRecord& record : list) {
        const auto isFoldable = [&] {
            return record.mask.size() == record.solution.size() &&
                   std::ranges::all_of(record.mask, [](char c) { return c == clueMark || c == emptyMark; }) &&
                   std::ranges::none_of(record.solution, [](char c) { return (c & emptyBit) != 0; });
        };
        Entry entry{.start = static_cast<std::uint32_t>(text_.size()),
                    .solutionSize = static_cast<std::uint32_t>(record.solution.size()),
                    .isFolded = isFoldable(),
                    .level = record.level};
        text_ += record.solution;
        if (entry.isFolded) {
            for (std::size_t cell = 0; cell < record.mask.size(); ++cell)
                if (record.mask[cell] == emptyMark)
                    text_[entry.start + cell] = static_cast<char>(text_[entry.start + cell] | emptyBit);
        } else {
            entry.maskSize = static_cast<std::uint32_t>(record.mask.size());
            text_ += record.mask;
        }
        entries_.push_back(entry);
    }
}

PuzzleRecord PackedPuzzleList::operator[](std::size_t index) const {
    const Entry& entry = entries_[index];
    const std::string_view cells = std::string_view(text_).substr(entry.start, entry.solutionSize);
    PuzzleRecord record{.level = entry.level};
    if (!entry.isFolded) {
        record.solution = cells;
        record.mask = std::string_view(text_).substr(entry.start + entry.solutionSize, entry.maskSize);
        return record;
    }
    constexpr char emptyBit = '\x80';
    record.solution.reserve(cells.size());
    record.mask.reserve(cells.size());
    for (const char cell : cells) {
        record.solution += static_cast<char>(cell & ~emptyBit);
        record.mask += (cell & emptyBit) != 0 ? emptyMark : clueMark;
    }
    return record;
}

PuzzleRecord PackedPuzzleList::at(std::size_t index) const {
    if (index >= size())
        throw std::out_of_range("no such puzzle record");
    return (*this)[index];
}

bool PackedPuzzleList::operator==(const PuzzleList& list) const {
    if (list.size() != size())
        return false;
    for (std::size_t index = 0; index < size(); ++index)
        if ((*this)[index] != list[index])
            return false;
    return true;
}

PuzzleList readPuzzleList(const Plist& root) {
    PuzzleList list;
    for (const Plist& entry : root["data"].array())
        list.push_back({entry["d"].text(), entry["m"].text(), readLevel(entry["l"])});
    return list;
}

PuzzleList parsePuzzleList(std::string_view xml) {
    if (auto list = ListScanner(xml).scan())
        return std::move(*list);
    const std::optional<Plist> root = Plist::fromXml(xml);
    return root ? readPuzzleList(*root) : PuzzleList();
}

PuzzleList loadPuzzleList(const std::string& path) {
    const std::optional<std::string> xml = files::read(path);
    return xml ? parsePuzzleList(*xml) : PuzzleList();
}

std::string puzzleListXml(const PuzzleList& list) {
    Plist::Array entries;
    for (const PuzzleRecord& record : list) {
        Plist entry = Plist::Dict{{"d", record.solution}, {"m", record.mask}};
        if (record.level)
            entry.set("l", Plist::number(static_cast<int>(*record.level) - 1));
        entries.push_back(std::move(entry));
    }
    Plist root;
    root.set("data", std::move(entries));
    return root.toXml();
}

} // namespace sudoku::puzzle
