#pragma once

#include <stop_token>
#include <string>
#include <string_view>

namespace sudoku {

/// Deciphers a puzzle archive or a trophy pack and unpacks it into `folder`, by way of the file
/// `scratchPath`, which is gone afterwards. True only when every entry was written. Safe on any thread.
[[nodiscard]] bool unpackEnciphered(std::string_view bytes, const std::string& scratchPath,
                                    const std::string& folder, const std::stop_token& stop = {});

} // namespace sudoku
