/*
 * Writes cells as comma-separated numbers and reads them back against the puzzle they belong to.
 * Reading builds fresh cells from the game text, lays each record over the cell at the same index,
 * and then has isSoundBoard judge the result. A cell's answer and clue number stay those of the
 * game text, since records do not carry them. One bad record rejects the whole game.
 */
#include "board/rules/cell_records.h"

#include "engine/data/text.h"
#include "puzzle_engine/core/grid.h"
#include "puzzle_engine/core/number_set.h"

namespace sudoku {
namespace {

// FirstNoteField is also the number of fields that a record must have at least.
enum Field : std::size_t { ColumnField, RowField, NumberField, KindField, FirstNoteField };

std::string recordOf(const SdItem& cell) {
    std::string record = std::to_string(cell.x);
    for (const int field : {cell.y, cell.number, static_cast<int>(cell.numType)})
        record += "," + std::to_string(field);
    // A cell in column 3 of row 1 with the notes 2 and 5 gives 3, 1, 0, its kind, 2, 5.
    for (const int note : cell.notes)
        record += "," + std::to_string(note);
    return record;
}

std::optional<std::vector<int>> fieldsOf(std::string_view record) {
    std::vector<int> fields;
    for (const std::string& text : splitText(record, ",")) {
        const auto field = parseInteger(text);
        // One bound serves all fields, whatever the grid; the closer limits for this grid are
        // checked in isSoundCell and isSoundBoard.
        if (!field || *field < 0 || *field > puzzle::largestSide)
            return std::nullopt;
        fields.push_back(static_cast<int>(*field));
    }
    return fields;
}

/// Lays the record over the cell as the fresh puzzle has it.
bool applyRecord(std::string_view record, SdItem& cell) {
    const auto read = fieldsOf(record);
    if (!read || read->size() < FirstNoteField)
        return false;
    const std::vector<int>& fields = *read;
    cell.x = fields[ColumnField];
    cell.y = fields[RowField];
    cell.number = fields[NumberField];
    // The number may match no kind at all. It is kept here, and the switch in isSoundCell then
    // falls through to false.
    cell.numType = static_cast<CellNumType>(fields[KindField]);
    cell.notes.assign(fields.begin() + FirstNoteField, fields.end());
    // Must hold both ways: a clue cannot be stored as a player's cell, nor a player's cell as a
    // clue.
    return (cell.numType == CellNumType::Given) == (cell.orgNumber != 0);
}

bool areSoundNotes(const std::vector<int>& notes, int side) {
    puzzle::NumberSet seen = 0;
    for (const int note : notes) {
        // The range is tested first, so only() is asked just for numbers of the grid. The notes 2,
        // 5, 2 fail at the third, whose bit is already set.
        if (note < 1 || note > side || (seen & puzzle::only(note)) != 0)
            return false;
        seen |= puzzle::only(note);
    }
    return true;
}

bool isSoundCell(const SdItem& cell, int side) {
    if (cell.answer < 1 || cell.answer > side)
        return false;
    switch (cell.numType) {
    case CellNumType::Given:
    case CellNumType::Hinted: return cell.number == cell.answer && cell.notes.empty();
    // 0 is allowed here: it is a player's cell with nothing in it. A wrong number is allowed as
    // well.
    case CellNumType::Player: return cell.number >= 0 && cell.number <= side && cell.notes.empty();
    case CellNumType::Notes: return cell.number == 0 && areSoundNotes(cell.notes, side);
    }
    return false;
}

} // namespace

std::vector<std::string> writeCellRecords(std::span<const SdItem> cells) {
    std::vector<std::string> records;
    for (const SdItem& cell : cells)
        records.push_back(recordOf(cell));
    return records;
}

std::optional<std::vector<SdItem>> readCellRecords(std::span<const std::string> records,
                                                   std::string_view gameText) {
    std::vector<SdItem> cells = itemsFromGameText(gameText);
    // Null when the number of cells fits no grid. Equal sizes then keep the record index in range
    // below.
    const puzzle::GridShape* shape = puzzle::GridShape::withCellCount(cells.size());
    if (!shape || records.size() != cells.size())
        return std::nullopt;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (!applyRecord(records[index], cells[index]))
            return std::nullopt;
    }
    // Comes after all records are applied, because they overwrite the positions too; two swapped
    // records are caught here.
    if (!isSoundBoard(cells, static_cast<GridSizeType>(shape->side())))
        return std::nullopt;
    return cells;
}

bool isSoundBoard(std::span<const SdItem> cells, GridSizeType grid) {
    const int side = gridSizeFromType(grid);
    if (std::ssize(cells) != side * side)
        return false;
    for (int index = 0; index < side * side; ++index) {
        const SdItem& cell = cells[index];
        // On a 9x9 grid index 11 must be column 2 of row 1.
        if (cell.x != index % side || cell.y != index / side || !isSoundCell(cell, side))
            return false;
    }
    return true;
}

} // namespace sudoku
