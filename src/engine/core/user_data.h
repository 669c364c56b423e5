#pragma once

#include "engine/data/kept_file.h"
#include "engine/data/plist.h"

#include <mutex>
#include <string>
#include <string_view>

namespace sudoku {

/// The persistent key/value store, safe on any thread. Integers and their decimal texts read as each
/// other. Changes reach the disk at flush() and when the store goes. Its file has a keeper: a damaged one is
/// moved aside, and one that cannot be read is never written over.
class UserData {
public:
    explicit UserData(std::string path);
    ~UserData();

    bool contains(std::string_view key) const;
    /// `fallback` when the key is missing or holds no 32-bit integer.
    int integer(std::string_view key, int fallback = 0) const;
    /// Empty when the key is missing.
    std::string text(std::string_view key) const;

    void setInteger(std::string_view key, int value);
    void setText(std::string_view key, std::string_view value);

    /// Writes the pending changes, if any. After a failure they stay pending.
    bool flush();
    /// False when the file is there but could not be read, or is no plain file: the store then starts
    /// empty, and never writes over it.
    bool couldRead() const;

    /// Makes several accesses one step. Every operation takes this lock by itself, too.
    std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex_); }

private:
    KeptFile& file() const;

    mutable std::recursive_mutex mutex_;
    std::string path_;
    Plist values_;
    bool hasChanges_ = false;
};

} // namespace sudoku
