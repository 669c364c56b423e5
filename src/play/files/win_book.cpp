/*
 * Keeps a queue of wins whose file records are still to be written, and mirrors it as XML in the
 * user data. `book` adds to the queue and stores it; `tryAgain` flushes the user data, then passes
 * each record to the writer registered for its kind and drops the bookings that are through. While
 * something waits, `watch` keeps two timers going, one for the next attempt and one for the
 * notice. Paths are shortened by `nameOf` before they go into records or marks, and `pathOf` makes
 * them whole again for use.
 */
#include "play/files/win_book.h"

#include "engine/runtime.h"
#include "engine/scene/scene_stack.h"
#include "play/files/game_dictionary.h"
#include "play/files/won_days.h"
#include "play/views/win_waiting_notice.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/sd_user_default.h"

#include <algorithm>

namespace sudoku {

namespace {

/// The bookings that wait, as a property list of their marks and records.
constexpr const char* KWinsWaiting = "KWinsWaiting";
constexpr double retrySeconds = 10;
/// How soon a page that comes to the front shows the notice.
constexpr double noticeSeconds = 0.25;

// These strings are stored with the bookings, so changing one would make what an earlier run left
// unreadable. `gameKey` and `dayKey` each serve twice, as a record's kind and as a field in it.
constexpr const char* kindKey = "kind";
constexpr const char* markKey = "mark";
constexpr const char* recordsKey = "records";
constexpr const char* fileKey = "file";
constexpr const char* gameKey = "game";
constexpr const char* dayKey = "day";

// True also when the file does not load or holds another game: the record then counts as done and
// the file is left alone. Only for a matching game does the result of `removeKept` decide.
bool removeGame(const Plist& record) {
    const std::string path = WinBook::pathOf(record[fileKey].text());
    const std::optional<GameDictionary> kept = GameDictionary::load(path);
    return !(kept && kept->gameText() == record[gameKey].text()) || GameDictionary::removeKept(path);
}

std::vector<Booking> storedBookings() {
    std::vector<Booking> bookings;
    const std::optional<Plist> stored = Plist::fromXml(SdUserDefault::readString(KWinsWaiting));
    for (const Plist& entry : stored ? stored->array() : Plist::Array()) {
        // The same rule as in `book`: an entry with neither mark nor records is dropped, while a
        // mark alone is kept.
        if (!entry[markKey].text().empty() || !entry[recordsKey].array().empty())
            bookings.push_back({entry[markKey].text(), entry[recordsKey].array()});
    }
    return bookings;
}

} // namespace

std::string dayMark(std::string_view date) {
    return "day " + std::string(date);
}

std::string stageMark(int index) {
    return "stage " + std::to_string(index);
}

// With the root folder "/data/", the path "/data/p.dat" and index 12 give "pack p.dat 12", so the
// mark does not depend on where the root lies.
std::string packMark(const std::string& progressPath, int index) {
    return "pack " + WinBook::nameOf(progressPath) + ' ' + std::to_string(index);
}

std::string gameMark(std::string_view gameText) {
    return "game " + std::string(gameText);
}

// The kind is set last and so replaces a field of that name in `fields`.
void Booking::add(const std::string& kind, Plist::Dict fields) {
    fields[kindKey] = kind;
    records.emplace_back(std::move(fields));
}

void Booking::addWonDay(const std::string& date) {
    add(dayKey, {{dayKey, date}});
}

void Booking::removeGame(const std::string& path, const std::string& gameText) {
    if (!path.empty())
        add(gameKey, {{fileKey, WinBook::nameOf(path)}, {gameKey, gameText}});
}

// Each restored booking starts with `written` at 0, since that count is not stored, so its records
// are all written again. Nothing is written or timed here; that begins with the first `tryAgain`.
WinBook::WinBook() {
    setWriter(gameKey, removeGame);
    setWriter(dayKey, [](const Plist& record) { return WonDays::record(record[dayKey].text()); });
    for (Booking& booking : storedBookings())
        waiting_.push_back({std::move(booking)});
}

WinBook::~WinBook() = default;

void WinBook::setWriter(const std::string& kind, RecordWriter writer) {
    writers_[kind] = std::move(writer);
}

// An empty mark matches nothing, so a booking without one never counts as paid.
bool WinBook::isPaid(std::string_view mark) const {
    return !mark.empty() && std::ranges::any_of(waiting_, [mark](const Waiting& waiting) {
        return waiting.booking.mark == mark;
    });
}

bool WinBook::holdsGame(const std::string& path) const {
    if (path.empty())
        return false;
    const std::string name = nameOf(path);
    return std::ranges::any_of(waiting_, [&name](const Waiting& waiting) {
        const Plist::Array& records = waiting.booking.records;
        // Records before `written` are done: with `written` at 1 of 3, only the last two can still
        // hold the game.
        return std::any_of(records.begin() + static_cast<std::ptrdiff_t>(waiting.written), records.end(),
                           [&name](const Plist& record) {
                               return record[kindKey].text() == gameKey && record[fileKey].text() == name;
                           });
    });
}

// Marks are not compared here, so the caller asks `isPaid` first or the same win waits twice.
void WinBook::book(Booking booking) {
    if (booking.records.empty() && booking.mark.empty())
        return;
    waiting_.push_back({std::move(booking)});
    storeWaiting();
}

// A booking is dropped from the user data only once all its records are on disk, and the next flush takes
// that away; should it fail, the booking is found again and its records, written again, change nothing.
void WinBook::tryAgain() {
    // No record may go to disk before the user data has, or the unfinished game could be gone
    // while its points are not stored.
    if (!SdUserDefault::flush()) {
        problem_ = files::lastWriteProblem();
    } else {
        const std::size_t before = waiting_.size();
        // A booking that stops does not hold up the ones after it; it stays in the queue with its
        // progress.
        std::erase_if(waiting_, [this](Waiting& waiting) { return writeRecords(waiting); });
        if (waiting_.size() != before) {
            storeWaiting();
            SdUserDefault::flush();
        }
    }
    watch();
}

// Stops at the first record that fails and resumes there: if the second of three is refused,
// `written` stays 1 and the next attempt begins with the second.
bool WinBook::writeRecords(Waiting& waiting) {
    const Plist::Array& records = waiting.booking.records;
    for (; waiting.written < records.size(); ++waiting.written) {
        const auto writer = writers_.find(records[waiting.written][kindKey].text());
        if (writer == writers_.end() || !writer->second(records[waiting.written])) {
            // Without a writer no write took place, so there is no last problem to ask for.
            problem_ = writer == writers_.end() ? files::WriteProblem::Other : files::lastWriteProblem();
            return false;
        }
    }
    return true;
}

void WinBook::storeWaiting() const {
    Plist::Array entries;
    for (const Waiting& waiting : waiting_)
        entries.emplace_back(
            Plist::Dict{{markKey, waiting.booking.mark}, {recordsKey, waiting.booking.records}});
    SdUserDefault::saveString(entries.empty() ? "" : Plist(std::move(entries)).toXml(), KWinsWaiting, false);
}

// `tryAgain` ends here and the timer set here calls `tryAgain`, so the attempts go on until the
// queue is empty.
void WinBook::watch() {
    if (!isWaiting()) {
        retry_.cancel();
        notice_.cancel();
        return;
    }
    retry_ = runtime().after(retrySeconds, [this] { tryAgain(); });
    showNotice();
}

void WinBook::showNotice() {
    if (Scene* scene = runtime().scenes().running())
        WinWaitingNotice::showIn(*scene);
    // Sets itself again each time, because another page may be in front by then; only `watch` ends
    // it.
    notice_ = runtime().after(noticeSeconds, [this] { showNotice(); });
}

// A path outside the root folder is returned whole, and `pathOf` knows it by its leading slash.
std::string WinBook::nameOf(const std::string& path) {
    const std::string root = SdFileUtil::getRootDirectory();
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

std::string WinBook::pathOf(const std::string& name) {
    return name.starts_with('/') ? name : SdFileUtil::getRootDirectory() + name;
}

} // namespace sudoku
