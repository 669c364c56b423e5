/*
 * Holds the cells of a game, its selection and the history for undo. Entering, erasing and hinting
 * act on the selected cell and return false, with nothing changed, unless it is editable. A
 * recorded step keeps the states from before the move: that of the cell and those of the peers
 * that lost a note. Undo puts back the newest step. Filling in or clearing all notes records no
 * step.
 */
#include "board/rules/board_data.h"

#include "board/rules/cell_records.h"
#include "puzzle_engine/core/number_set.h"
#include "puzzle_engine/hints/smh_puzzle.h"

#include <algorithm>

namespace sudoku {
namespace {

// The notes go even when the number is 0, so a state needed for undo has to be saved before this
// call.
void putNumber(CellItem& cell, int number, CellNumType kind) {
    cell.numType = kind;
    cell.number = number;
    cell.notes.clear();
}

void toggleNote(CellItem& cell, int note) {
    cell.numType = CellNumType::Notes;
    cell.number = 0;
    // Nothing erased means the note was not there, so it is added: with notes 2 and 5, a 5 leaves
    // 2, while a 7 gives 2, 5, 7.
    if (std::erase(cell.notes, note) == 0)
        cell.notes.push_back(note);
}

} // namespace

std::optional<BoardData> BoardData::load(GridSizeType grid, const std::vector<SdItem>& items) {
    if (!isSoundBoard(items, grid))
        return std::nullopt;
    return BoardData(puzzle::GridShape::ofSide(gridSizeFromType(grid)), items);
}

BoardData::BoardData(const puzzle::GridShape& shape, std::vector<CellItem> cells)
    : shape_(&shape), cells_(std::move(cells)) {}

const CellItem* BoardData::selectedCell() const {
    return selection_.isCell() ? &cellAt(selection_) : nullptr;
}

void BoardData::selectCell(CellPos place) {
    if (contains(place))
        selection_ = place;
}

bool BoardData::inputGridWithNumber(int number, bool asNote, PeerNotes peerNotes) {
    const auto index = editableSelection();
    // 0 is refused as well: emptying a cell goes through eraseSelectGrid or through entering its
    // number again.
    if (!index || number < 1 || number > side())
        return false;

    // Copied before the cell changes, since this is what undo restores.
    CellStateWrapper step{stateOf(*index), {}};
    CellItem& cell = cells_[*index];
    // A note replaces a number in the cell. Entering the number already there takes it out: 7 on a
    // 7 leaves 0.
    if (asNote)
        toggleNote(cell, number);
    else
        putNumber(cell, cell.number == number ? 0 : number, CellNumType::Player);
    // Uses the cell's number after the move. After a note or a number taken out that is 0, which
    // is no valid note, so no peer changes.
    if (peerNotes == PeerNotes::Remove)
        step.peers = removeFromPeerNotes(*index);
    history_.push_back(std::move(step));
    return true;
}

bool BoardData::eraseSelectGrid() {
    const auto index = editableSelection();
    if (!index)
        return false;
    CellItem& cell = cells_[*index];
    // An empty cell records no step, so no undo is spent on a move that changed nothing.
    if (cell.number == 0 && cell.notes.empty())
        return false;
    history_.push_back({stateOf(*index), {}});
    putNumber(cell, 0, cell.numType);
    return true;
}

bool BoardData::hintGrid(PeerNotes peerNotes) {
    const auto index = editableSelection();
    if (!index)
        return false;
    putNumber(cells_[*index], cells_[*index].answer, CellNumType::Hinted);
    forgetHistoryOf(*index);
    if (peerNotes == PeerNotes::Remove) {
        // The step names no cell: undoing it gives the peers their notes back but leaves the
        // hinted number in place.
        CellStateWrapper step{std::nullopt, removeFromPeerNotes(*index)};
        if (!step.isEmpty())
            history_.push_back(std::move(step));
    }
    return true;
}

bool BoardData::undoGame() {
    if (history_.empty())
        return false;
    // Needs the step still in the history, so it comes before the pop. A step without a cell
    // yields no place, and the selection stays where it was.
    selectCell(undoTarget());
    const CellStateWrapper& step = history_.back();
    for (const CellState& peer : step.peers)
        restore(peer);
    if (step.cell)
        restore(*step.cell);
    history_.pop_back();
    return true;
}

CellPos BoardData::undoTarget() const {
    if (history_.empty() || !history_.back().cell)
        return {};
    const CellItem& cell = cells_[history_.back().cell->index];
    return {cell.x, cell.y};
}

void BoardData::computeAutoNotes() {
    for (int index = 0; index < shape_->cellCount(); ++index) {
        // Filled cells are skipped; in empty ones the player's own notes are overwritten. The
        // order of cells does not matter, as candidates depend on numbers and not on notes.
        if (CellItem& cell = cells_[index]; cell.number == 0) {
            cell.numType = CellNumType::Notes;
            cell.notes = candidatesOf(index);
        }
    }
}

void BoardData::clearAllNotes() {
    for (CellItem& cell : cells_)
        cell.notes.clear();
}

std::optional<SmhHintResult> BoardData::hintGridSmart(int lockedNumber) const {
    SmhPuzzle::Values values{};
    // The solver's table has a fixed number of rows; a board of another side gets no hint.
    if (side() != std::ssize(values))
        return std::nullopt;
    // Wrong numbers are passed as 0, like empty cells, so that deduction rests on correct ones
    // alone.
    for (const CellItem& cell : cells_)
        values[cell.y][cell.x] = isCorrect(cell) ? cell.number : 0;
    return SmhPuzzle(values).findHint(selection_.x, selection_.y, lockedNumber);
}

int BoardData::checkError() const {
    return static_cast<int>(std::ranges::count_if(cells_, isWrong));
}

GameResult BoardData::result() const {
    GameResult result;
    result.solved = std::ranges::all_of(cells_, isCorrect);
    for (const CellItem& cell : cells_) {
        // Wrong numbers count too. Number n is kept at n - 1, so five 7s make count[6] equal 5; 0
        // must be skipped as it would index -1.
        if (cell.number != 0)
            ++result.count[cell.number - 1];
    }
    return result;
}

std::optional<int> BoardData::editableSelection() const {
    const CellItem* cell = selectedCell();
    return cell && isEditable(*cell) ? std::optional(indexOf(selection_)) : std::nullopt;
}

BoardData::CellState BoardData::stateOf(int index) const {
    const CellItem& cell = cells_[index];
    return {index, cell.numType, cell.number, cell.notes};
}

void BoardData::restore(const CellState& state) {
    CellItem& cell = cells_[state.index];
    cell.numType = state.kind;
    cell.number = state.number;
    cell.notes = state.notes;
}

std::vector<BoardData::CellState> BoardData::removeFromPeerNotes(int index) {
    const int number = cells_[index].number;
    std::vector<CellState> changed;
    for (const int peer : shape_->peersOf(index)) {
        std::vector<int>& notes = cells_[peer].notes;
        if (const auto note = std::ranges::find(notes, number); note != notes.end()) {
            // Saved before the erase, so the state still contains the note that undo has to bring
            // back.
            changed.push_back(stateOf(peer));
            notes.erase(note);
        }
    }
    return changed;
}

// A hinted cell is final, so its past leaves the history: undo must never take the hint back.
void BoardData::forgetHistoryOf(int index) {
    const auto isOfCell = [index](const CellState& state) { return state.index == index; };
    for (CellStateWrapper& step : history_) {
        // A step can lose its cell and still matter for the notes of its peers, so the two are
        // cleared separately.
        if (step.cell && isOfCell(*step.cell))
            step.cell.reset();
        std::erase_if(step.peers, isOfCell);
    }
    // Steps left with nothing go, or undo would report success without changing anything.
    std::erase_if(history_, [](const CellStateWrapper& step) { return step.isEmpty(); });
}

// Wrong numbers rule their number out as well: notes must not give the solution away.
std::vector<int> BoardData::candidatesOf(int index) const {
    // Starts with every number of the board and strikes out those of the peers: on a 9x9 board,
    // peers holding 1, 2, 3, 5, 8 and 9 leave 4, 6 and 7.
    puzzle::NumberSet open = puzzle::numbersUpTo(side());
    for (const int peer : shape_->peersOf(index))
        open &= ~puzzle::only(cells_[peer].number);
    std::vector<int> candidates;
    for (const int number : puzzle::Members(open))
        candidates.push_back(number);
    return candidates;
}

} // namespace sudoku
