#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace sudoku {

/// Typed access to the user-data store, from any thread. An integer reads back as its decimal text and a
/// decimal text as its integer. With `flush` the store is written out at once.
class SdUserDefault {
public:
    SdUserDefault() = delete;

    static void saveInt(int value, std::string_view key, bool flush);
    static int readInt(std::string_view key, int fallback);
    static void saveString(std::string_view value, std::string_view key, bool flush);
    /// Empty when the key holds nothing.
    static std::string readString(std::string_view key);
    /// Writes out, in one step, everything that was saved without a flush, or that a failed flush left. True
    /// when nothing waits to be written.
    static bool flush();

    /// Makes every change from its start to its end one write: meanwhile no flush writes, on this thread or
    /// another, so that the disk holds all of them or none. The flush after it writes them.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };
};

} // namespace sudoku
