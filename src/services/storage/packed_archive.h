#pragma once

#include <stop_token>
#include <string>
#include <string_view>

namespace sudoku {

/// How an unpacking ended. `Unwritten` is when every entry was sound but the disk would not take them all, as
/// when it is full: the same archive may well go in later.
enum class Unpacked { Whole, Damaged, Unwritten };

/// Deciphers a puzzle archive or a trophy pack and unpacks it into `folder`, by way of the file
/// `scratchPath`, which is gone afterwards. With `onlyName`, no entry of another name is written. Not whole
/// when an entry is damaged, leads out of the folder or cannot be written. Safe on any thread.
[[nodiscard]] Unpacked unpackEnciphered(std::string_view bytes, const std::string& scratchPath,
                                        const std::string& folder, const std::stop_token& stop = {},
                                        std::string_view onlyName = {});

} // namespace sudoku
