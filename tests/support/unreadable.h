#pragma once

#include "engine/data/files.h"

#include <cerrno>

namespace sudoku {

/// A file that is there but cannot be read, as a disk or its permissions have it.
struct Unreadable {
    files::Call call;
    int error;
    const char* name;
};

inline constexpr Unreadable unreadables[] = {
    {files::Call::Open, EACCES, "EACCES on opening"},
    {files::Call::Open, EPERM, "EPERM on opening"},
    {files::Call::Read, EIO, "EIO on reading"},
};

} // namespace sudoku
