#pragma once

#include <cstddef>
#include <functional>

namespace sudoku::puzzle {

/// Calls `work` once for each index below `count`, on as many threads as there are cores, and waits.
void forEachOnAllCores(std::size_t count, const std::function<void(std::size_t index)>& work);

} // namespace sudoku::puzzle
