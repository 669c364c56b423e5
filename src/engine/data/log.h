#pragma once

#include <functional>
#include <string_view>

namespace sudoku {

enum class LogLevel { Debug, Error };

/// Writes one line, from any thread. Errors go to the standard error stream; debug lines do so only when
/// the environment variable SUDOKU_DEBUG is set.
void logLine(LogLevel level, std::string_view tag, std::string_view text);

/// Sends every line to `sink` instead; null restores the standard error stream.
void setLogSink(std::function<void(LogLevel, std::string_view tag, std::string_view text)> sink);

} // namespace sudoku
