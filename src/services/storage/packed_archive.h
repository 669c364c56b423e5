#pragma once

#include <stop_token>
#include <string>
#include <string_view>

namespace sudoku {

/// Deciphers a puzzle archive or a trophy pack and unpacks it into `folder`, by way of the file
/// `scratchPath`, which is gone afterwards. With `onlyName`, no entry of another name is written. False when
/// an entry is damaged, leads out of the folder or cannot be written. Safe on any thread.
[[nodiscard]] bool unpackEnciphered(std::string_view bytes, const std::string& scratchPath,
                                    const std::string& folder, const std::stop_token& stop = {},
                                    std::string_view onlyName = {});

} // namespace sudoku
