/*
 * Carries puzzle records between property list XML, plain records and a compact form in memory.
 * parsePuzzleList first tries ListScanner, which accepts only one strict layout, and otherwise
 * builds a whole Plist tree; both ways share readLevel. PackedPuzzleList appends its records to
 * one buffer, text_, either squeezed into bits or raw behind a KeptHead, and each Entry says where
 * its record starts and which form it has. Reading an element decodes it afresh, so the writing
 * and reading code must agree on every offset.
 */
#include "puzzle_engine/core/puzzle_list.h"

#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "engine/data/text.h"
#include "puzzle_engine/core/game_text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace sudoku::puzzle {
namespace {

constexpr char clueMark = '0';
constexpr char emptyMark = '1';
constexpr std::size_t npos = std::string_view::npos;

/// Before the texts of a record kept as it was read.
struct KeptHead {
    // Both lengths are kept, since a record whose mask and solution differ in length takes this
    // form too. The struct is copied byte by byte, so it must stay trivially copyable.
    std::uint32_t solutionSize = 0;
    std::uint32_t maskSize = 0;
    bool hasLevel = false;
    GameLevelType level{};
};

/// Half a byte a number, and a bit a mark.
std::size_t packedLength(std::size_t cells) {
    // Both parts round up to whole bytes: 81 cells take 41 + 11 = 52 bytes instead of 162
    // characters.
    return (cells + 1) / 2 + (cells + 7) / 8;
}

std::optional<GameLevelType> readLevel(std::optional<std::string_view> stored) {
    if (!stored)
        return std::nullopt;
    using Limits = std::numeric_limits<int>;
    // The file stores one less than the level's value, so a stored 0 gives 1, and so does a text
    // that is no number. The upper limit leaves room for the + 1 within an int.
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
    // Keeps only a view, so the XML must outlive the scanner.
    explicit ListScanner(std::string_view xml) : rest_(xml) {}

    std::optional<PuzzleList> scan() {
        static constexpr std::string_view head =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
        if (!take(head) || !take("<dict>") || !take("<key>data</key>") || !take("<array>"))
            return std::nullopt;
        PuzzleList list;
        while (take("<dict>")) {
            // The entry is filled in place. If it fails, the whole list is dropped, so a caller
            // never sees half a file.
            if (!takeEntry(list.emplace_back()))
                return std::nullopt;
        }
        if (!take("</array>") || !take("</dict>") || !take("</plist>"))
            return std::nullopt;
        skipBlanks();
        // Anything but blanks after the end makes the scan fail as well.
        return rest_.empty() ? std::optional(std::move(list)) : std::nullopt;
    }

private:
    // After the entry's "<dict>", up to its end. A key given twice counts with its last value, as in `Plist`.
    bool takeEntry(PuzzleRecord& record) {
        // Converted only after the last key, so that a repeated level replaces the earlier one and
        // a missing one stays none.
        std::optional<std::string_view> level;
        while (!take("</dict>")) {
            const auto key = textIn("<key>", "</key>");
            // Without a key the value is none too, so the one test below covers both.
            const auto value = key ? textIn("<string>", "</string>") : std::nullopt;
            if (!value)
                return false;
            // Other keys are passed over, but their values must still be plain strings.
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
        // Stopping at either character catches entities and nested tags: the closing tag must
        // begin exactly here, or the scan gives up.
        const std::size_t end = rest_.find_first_of("<&");
        if (end == std::string_view::npos || !rest_.substr(end).starts_with(close))
            return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        // A parser would normalise line breaks and drop a text of blanks alone; `Plist` does it that way.
        const bool isBlank = !text.empty() && text.find_first_not_of(' ') == std::string_view::npos;
        // Line breaks and tabs fall under this test. Bytes outside ASCII pass whether char is
        // signed, where they are negative, or unsigned, where they are above the blank.
        if (isBlank || std::ranges::any_of(text, [](char c) { return c >= 0 && c < ' '; }))
            return std::nullopt;
        rest_.remove_prefix(end + close.size());
        return text;
    }

    bool take(std::string_view token) {
        skipBlanks();
        // On a mismatch the token is left unread, so loops can test for a closing tag first and
        // then go on with the next entry.
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    // If only blanks are left, the search gives npos, and the minimum cuts that down to the length
    // that remove_prefix allows. A carriage return is not skipped, so such a file goes to Plist.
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
    // The two texts are matched cell by cell below, so different lengths give the empty text.
    if (mask.size() != solution.size())
        return {};
    // Both halves start as the solution; the loop then blanks cells in the first half only. A
    // solution beginning 53 with a mask beginning 01 gives a puzzle beginning 50.
    std::string text = solution + solution;
    for (std::size_t cell = 0; cell < mask.size(); ++cell)
        if (mask[cell] != clueMark)
            text[cell] = '0';
    return isSoundGameText(text, side) ? text : std::string();
}

// Runs over the list twice, first to measure and then to write, with the same isPackable test, so
// the buffer is reserved at its final size.
PackedPuzzleList::PackedPuzzleList(const PuzzleList& list) {
    static_assert(sizeof(Entry) == 8, "the stages' entries are kept for the whole run");
    // The outer optional tells whether the level fits in a byte. No level at all does fit, as
    // noLevel; a real level with that value does not, because it would be read back as none.
    const auto packedLevel = [](std::optional<GameLevelType> level) -> std::optional<std::int8_t> {
        if (!level)
            return noLevel;
        const auto value = static_cast<std::int32_t>(*level);
        if (value <= noLevel || value > std::numeric_limits<std::int8_t>::max())
            return std::nullopt;
        return static_cast<std::int8_t>(value);
    };
    // Accepts only what the packed form can give back exactly; all other records are kept raw. A 0
    // in the solution is refused because numbers are stored less one.
    const auto isPackable = [&](const PuzzleRecord& record) {
        return record.mask.size() == record.solution.size() &&
               record.solution.size() <= std::numeric_limits<std::uint16_t>::max() &&
               packedLevel(record.level) &&
               std::ranges::all_of(record.mask, [](char c) { return c == clueMark || c == emptyMark; }) &&
               std::ranges::all_of(record.solution,
                                   [](char c) { return c != '0' && puzzleCharacters.find(c) != npos; });
    };
    std::size_t length = 0;
    for (const PuzzleRecord& record : list)
        length += isPackable(record) ? packedLength(record.solution.size())
                                     : sizeof(KeptHead) + record.solution.size() + record.mask.size();
    text_.reserve(length);
    entries_.reserve(list.size());
    for (const PuzzleRecord& record : list) {
        Entry entry{.start = static_cast<std::uint32_t>(text_.size()), .isPacked = isPackable(record)};
        if (entry.isPacked) {
            const std::size_t cells = record.solution.size();
            entry.cells = static_cast<std::uint16_t>(cells);
            entry.level = *packedLevel(record.level);
            // The new bytes are zero, which the loop needs, as it only ever sets bits.
            text_.resize(text_.size() + packedLength(cells));
            // Taken after the resize, which could move the buffer.
            char* numbers = &text_[entry.start];
            char* marks = numbers + (cells + 1) / 2;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                // Less one, so that the sixteen numbers of the largest grid fit in half a byte.
                const auto number = static_cast<char>(puzzleCharacters.find(record.solution[cell]) - 1);
                // Even cells use the low half of a byte and odd cells the high half. Numbers 5 and
                // 3 become 4 and 2, stored as 4 + 2 * 16 = 36.
                numbers[cell / 2] = static_cast<char>(numbers[cell / 2] | number << (cell % 2 * 4));
                // Only empty cells set a bit. Cell 10 is bit 2 of byte 1.
                if (record.mask[cell] == emptyMark)
                    marks[cell / 8] = static_cast<char>(marks[cell / 8] | 1 << (cell % 8));
            }
        } else {
            const KeptHead head{.solutionSize = static_cast<std::uint32_t>(record.solution.size()),
                                .maskSize = static_cast<std::uint32_t>(record.mask.size()),
                                .hasLevel = record.level.has_value(),
                                .level = record.level.value_or(GameLevelType{})};
            text_.append(reinterpret_cast<const char*>(&head), sizeof head);
            // The solution comes before the mask; operator[] cuts them apart by the sizes in the
            // head.
            text_ += record.solution;
            text_ += record.mask;
        }
        entries_.push_back(entry);
    }
}

PuzzleRecord PackedPuzzleList::operator[](std::size_t index) const {
    const Entry& entry = entries_[index];
    PuzzleRecord record;
    if (!entry.isPacked) {
        KeptHead head;
        // A record can start at any byte, so the head is copied out instead of being read in
        // place, where it might be misaligned.
        std::memcpy(&head, &text_[entry.start], sizeof head);
        const std::string_view text = std::string_view(text_).substr(entry.start + sizeof head);
        record.solution = text.substr(0, head.solutionSize);
        record.mask = text.substr(head.solutionSize, head.maskSize);
        if (head.hasLevel)
            record.level = head.level;
        return record;
    }
    if (entry.level != noLevel)
        record.level = static_cast<GameLevelType>(entry.level);
    const std::size_t cells = entry.cells;
    const char* numbers = text_.data() + entry.start;
    const char* marks = numbers + (cells + 1) / 2;
    record.solution.reserve(cells);
    record.mask.reserve(cells);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        // The shift comes before the mask with 15, which also removes sign bits if char is signed.
        // The byte 36 gives 36 & 15 = 4, so number 5, and then 36 >> 4 = 2, so number 3.
        record.solution += puzzleCharacters[(numbers[cell / 2] >> (cell % 2 * 4) & 15) + 1];
        record.mask += (marks[cell / 8] >> (cell % 8) & 1) != 0 ? emptyMark : clueMark;
    }
    return record;
}

// Unlike operator[], which trusts its index, this one checks it.
PuzzleRecord PackedPuzzleList::at(std::size_t index) const {
    if (index >= size())
        throw std::out_of_range("no such puzzle record");
    return (*this)[index];
}

bool PackedPuzzleList::operator==(const PuzzleList& list) const {
    if (list.size() != size())
        return false;
    // Records are decoded one at a time and compared by content, whichever form they are kept in.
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
    // A failed scan says nothing about the data, so the tree parser gets the same text from its
    // beginning. If that fails too, the list is empty.
    if (auto list = ListScanner(xml).scan())
        return std::move(*list);
    const std::optional<Plist> root = Plist::fromXml(xml);
    return root ? readPuzzleList(*root) : PuzzleList();
}

PuzzleList loadPuzzleList(const std::string& path) {
    const std::optional<std::string> xml = files::read(path);
    // A file that cannot be read gives the same empty list as one without records.
    return xml ? parsePuzzleList(*xml) : PuzzleList();
}

std::string puzzleListXml(const PuzzleList& list) {
    Plist::Array entries;
    for (const PuzzleRecord& record : list) {
        Plist entry = Plist::Dict{{"d", record.solution}, {"m", record.mask}};
        // One less than the level, as readLevel expects. Records without a level get no key, which
        // keeps none distinct from a stored 0.
        if (record.level)
            entry.set("l", Plist::number(static_cast<int>(*record.level) - 1));
        entries.push_back(std::move(entry));
    }
    Plist root;
    root.set("data", std::move(entries));
    return root.toXml();
}

} // namespace sudoku::puzzle
