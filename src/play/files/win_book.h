#pragma once

#include "engine/core/subscription.h"
#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "services/single_instance.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// Brings one file up to a win, from what the disk holds, and says whether the disk has the win now. Written
/// again it changes nothing more: a best time is kept only when it is better, a day is added once.
using RecordWriter = std::function<bool(const Plist& record)>;

/// One win, as the mode and the page it came from describe it.
struct Booking {
    /// What the win pays for, the same for every win of one game: its day, its stage, its pack's puzzle, or
    /// the main page's game. While a booking of that mark waits, a win of it again pays nothing.
    std::string mark;
    /// The records outside the user data, in the order they go to disk. Each is a dictionary whose "kind"
    /// names its writer; paths in it are relative to the root folder (see `WinBook::nameOf`).
    Plist::Array records;

    void add(const std::string& kind, Plist::Dict fields);
    /// The day joins the won days of "olddailyrecord.dat".
    void addWonDay(const std::string& date);
    /// The last record: the unfinished game goes, but only while its file still holds that game.
    void removeGame(const std::string& path, const std::string& gameText);
};

// The marks of the wins that pay at most once.
std::string dayMark(std::string_view date);
std::string stageMark(int index);
std::string packMark(const std::string& progressPath, int index);
/// A game of the main page, which pays at every win but not twice for one game.
std::string gameMark(std::string_view gameText);

/// The wins whose records are not all on disk yet. A win's changes to the user data (points, statistics,
/// the stage reached, the day's result) are made in one batch together with its booking, so that one write
/// takes them all: the mark that a win counts is never on disk without its points. The booking then waits in
/// the user data while its other records go to disk one after another, the unfinished game last, so a
/// restart finds it and goes on, and a kill at any write leaves either the game to be won again or a
/// booking that knows the win is paid. Until its game has gone, nothing else may be kept in that file.
///
/// What waits is tried again every ten seconds whichever page shows, and whenever the window is minimised
/// or closed; meanwhile the page in front says so. Main thread only.
class WinBook : public SingleInstance<WinBook> {
public:
    /// Reads the bookings that an earlier run left waiting.
    WinBook();
    ~WinBook();

    /// A record of that kind is written by `writer`; one of a kind with no writer waits.
    void setWriter(const std::string& kind, RecordWriter writer);

    /// Whether a win of that mark waits, and so is paid.
    bool isPaid(std::string_view mark) const;
    /// Whether a waiting win still keeps its game at `path`, which nothing may write over or remove
    /// meanwhile.
    bool holdsGame(const std::string& path) const;
    /// Stores the booking in the user data. Call it inside the win's batch, and `tryAgain` after it.
    void book(Booking booking);
    /// Writes what waits: the user data first, then each booking's records in order.
    void tryAgain();

    bool isWaiting() const { return !waiting_.empty(); }
    /// Why the last write that stopped a booking failed.
    files::WriteProblem problem() const { return problem_; }

    /// A path under the root folder as a record keeps it, and back.
    static std::string nameOf(const std::string& path);
    static std::string pathOf(const std::string& name);

private:
    struct Waiting {
        Booking booking;
        /// How many of its records are on disk.
        std::size_t written = 0;
    };

    bool writeRecords(Waiting& waiting);
    void storeWaiting() const;
    void watch();
    void showNotice();

    std::vector<Waiting> waiting_;
    std::map<std::string, RecordWriter, std::less<>> writers_;
    files::WriteProblem problem_ = files::WriteProblem::Other;
    Subscription retry_;
    Subscription notice_;
};

} // namespace sudoku
