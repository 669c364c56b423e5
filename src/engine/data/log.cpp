/*
 * Sends each line to the installed sink or else to the standard error stream, with one mutex
 * guarding both the sink and the writing.
 */
#include "engine/data/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace sudoku {
namespace {
std::mutex logMutex;
std::function<void(LogLevel, std::string_view, std::string_view)> logSink;
} // namespace

void logLine(LogLevel level, std::string_view tag, std::string_view text) {
    static const bool showsDebug = std::getenv("SUDOKU_DEBUG") != nullptr;
    // The sink runs under this lock, so it must not call logLine or setLogSink itself.
    const std::scoped_lock lock(logMutex);
    if (logSink)
        logSink(level, tag, text);
    else if (level == LogLevel::Error || showsDebug)
        std::fputs(fmt::format("{}: {}\n", tag, text).c_str(), stderr);
}

void setLogSink(std::function<void(LogLevel, std::string_view, std::string_view)> sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

} // namespace sudoku
