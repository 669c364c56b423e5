#pragma once

/// The deductions beyond singles that players use. Each removes the candidates it can rule out and says
/// whether there were any.
namespace sudoku::puzzle {

class Candidates;

/// A number that one unit confines to its overlap with another leaves the rest of that other unit.
bool eliminateLockedCandidates(Candidates& state);

/// `size` cells of a unit with only `size` numbers between them (naked), or `size` numbers with only `size`
/// cells between them (hidden).
bool eliminateBySubsets(Candidates& state, int size);

/// A number confined in `size` rows to `size` columns, or the other way round: X-wing (2) and swordfish (3).
bool eliminateByFish(Candidates& state, int size);

/// A cell {a, b} that sees cells {a, c} and {b, c}: whatever sees both of those cannot be c.
bool eliminateByXyWings(Candidates& state);

} // namespace sudoku::puzzle
