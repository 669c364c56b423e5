#pragma once

#include "services/single_instance.h"

#include <functional>
#include <string>
#include <vector>

namespace sudoku {

/// Brings one progress file up to a win, from what the disk holds, and says whether the disk has the win now.
/// Made again it changes nothing more: a best time is kept only when it is better, a day is added once.
using RecordWrite = std::function<bool()>;

/// The writes of one win, as they are made.
class WinRecords {
public:
    /// Makes the write, and keeps it to be made again should it fail.
    void write(const RecordWrite& write);

private:
    friend class WinBook;

    std::vector<RecordWrite> failed_;
};

/// The wins whose records have not all reached the disk. Until they have, a win's unfinished game stays, so
/// that a window closed meanwhile leaves the game to be won again; each failed write is made again at every
/// keep, and the game goes once the last is on disk. Main thread only.
class WinBook : public SingleInstance<WinBook> {
public:
    /// Drops the unfinished game kept at `path` once all the records are on disk, now or at a later keep,
    /// but only while the file still holds that game. An empty path keeps no game.
    void book(WinRecords records, std::string path, std::string gameText);
    /// Makes the failed writes again.
    void tryAgain();

private:
    struct Win {
        std::vector<RecordWrite> failed;
        std::string path;
        std::string gameText;
    };

    static bool isBooked(const Win& win);

    std::vector<Win> wins_;
};

} // namespace sudoku
