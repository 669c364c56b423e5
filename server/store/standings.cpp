/*
 * Keeps rankings in memory as sorted 64-bit keys, so that an entry's place is the number of keys
 * below its own. A board is built whole from its rows, then follows single moves by losing the old
 * key and gaining the new one. One shared mutex guards the map and its orders: asking for a place
 * shares it, while keeping a board and applying moves hold it alone.
 */
#include "server/store/standings.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace sudoku::server {
namespace {

/// A run is split in two once it holds twice this many: small enough to shift its keys quickly, large
/// enough that a place needs few runs counted.
constexpr std::size_t runLength = 2048;
constexpr std::int64_t mostFigure = std::numeric_limits<std::int32_t>::max();

} // namespace

// 5000 keys give runs of 2048, 2048 and 904. No run is ever left empty, because the searches read
// each run's last key.
KeptOrder KeptOrder::ofSorted(const std::vector<Key>& keys) {
    KeptOrder order;
    for (std::size_t first = 0; first < keys.size(); first += runLength) {
        const auto last = std::min(keys.size(), first + runLength);
        order.runs_.emplace_back(keys.begin() + static_cast<std::ptrdiff_t>(first),
                                 keys.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return order;
}

/// The first run whose last key is not below `key`; the last run when there is none.
std::size_t KeptOrder::runOf(Key key) const {
    const auto found = std::ranges::lower_bound(runs_, key, {}, [](const auto& run) { return run.back(); });
    // A key above all others belongs to the last run. With no runs this index would name nothing,
    // so both callers rule that out first.
    return std::min<std::size_t>(found - runs_.begin(), runs_.size() - 1);
}

void KeptOrder::insert(Key key) {
    if (runs_.empty()) {
        runs_.push_back({key});
        return;
    }
    const std::size_t index = runOf(key);
    std::vector<Key>& run = runs_[index];
    run.insert(std::ranges::lower_bound(run, key), key);
    if (run.size() < 2 * runLength)
        return;
    // At 4096 keys the upper 2048 move to a run of their own right behind this one, which keeps
    // the order across runs. Adding to `runs_` comes last, since it can leave the reference `run`
    // dangling.
    std::vector<Key> upper(run.begin() + runLength, run.end());
    run.resize(runLength);
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(upper));
}

void KeptOrder::erase(Key key) {
    if (runs_.empty())
        return;
    const std::size_t index = runOf(key);
    std::vector<Key>& run = runs_[index];
    const auto found = std::ranges::lower_bound(run, key);
    if (found == run.end() || *found != key)
        return;
    run.erase(found);
    // An empty run has no last key, so it must go before the next search.
    if (run.empty())
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t KeptOrder::countBefore(Key key) const {
    std::size_t count = 0;
    for (const std::vector<Key>& run : runs_) {
        // Runs wholly below the key count by their size, and only the first that reaches it is
        // searched. With runs of 2048, 2048 and 904, the eleventh key of the third has 4096 + 10 =
        // 4106 before it.
        if (run.back() >= key)
            return count + static_cast<std::size_t>(std::ranges::lower_bound(run, key) - run.begin());
        count += run.size();
    }
    return count;
}

std::size_t KeptOrder::size() const {
    std::size_t count = 0;
    for (const std::vector<Key>& run : runs_)
        count += run.size();
    return count;
}

std::string Standings::dayBoard(int day) {
    return "day " + std::to_string(day);
}

// Figures and ids of the server's own making fit in 31 and 32 bits: the figures are bounded where they
// are read, and ids count rows.
KeptOrder::Key Standings::keyOf(const Board& board, Entry entry) {
    // The figure fills the upper half and the id the lower, so ids decide only between equal
    // figures. Where the highest comes first the figure is turned round: 100 becomes `mostFigure`
    // - 100 and sorts before 99. A negative figure counts as 0.
    const std::int64_t figure = std::clamp<std::int64_t>(entry.figure, 0, mostFigure);
    const auto rank = static_cast<std::uint64_t>(board.highestFirst ? mostFigure - figure : figure);
    return rank << 32 | static_cast<std::uint32_t>(entry.id);
}

std::optional<std::int64_t> Standings::placeOf(const std::string& board, Entry entry) const {
    const std::shared_lock lock(mutex_);
    const auto found = boards_.find(board);
    if (found == boards_.end())
        return std::nullopt;
    // Several readers may write this under the shared lock, which is why it is atomic.
    found->second->lastAsked = ++asked_;
    return static_cast<std::int64_t>(found->second->order.countBefore(keyOf(*found->second, entry)));
}

void Standings::keep(const std::string& board, bool highestFirst, const std::vector<Entry>& rows) {
    // The board is filled and sorted before the lock is taken, so readers do not wait for the
    // sorting.
    auto kept = std::make_unique<Board>();
    kept->highestFirst = highestFirst;
    std::vector<KeptOrder::Key> keys;
    keys.reserve(rows.size());
    for (const Entry& row : rows)
        keys.push_back(keyOf(*kept, row));
    std::ranges::sort(keys);
    kept->order = KeptOrder::ofSorted(keys);
    kept->lastAsked = ++asked_;
    const std::scoped_lock lock(mutex_);
    boards_.insert_or_assign(board, std::move(kept));
    forgetOldDays();
}

// Needs the lock held alone. The stamps sort the day asked for longest ago to the front: of ten
// days' boards the first two go. Boards with other names are not counted and stay.
void Standings::forgetOldDays() {
    std::vector<std::pair<std::uint64_t, std::string>> days;
    for (const auto& [name, board] : boards_)
        if (name.starts_with("day "))
            days.emplace_back(board->lastAsked.load(), name);
    if (days.size() <= keptDays)
        return;
    std::ranges::sort(days);
    for (std::size_t index = 0; index < days.size() - keptDays; ++index)
        boards_.erase(days[index].second);
}

void Standings::apply(const std::vector<Move>& moves) {
    const std::scoped_lock lock(mutex_);
    for (const Move& move : moves) {
        const auto found = boards_.find(move.board);
        // A new row has no `from`, which never equals `to`, so it is always inserted.
        if (found == boards_.end() || move.from == move.to)
            continue;
        Board& board = *found->second;
        // Only the exact old key is found, so `from` must be the figure the board still holds;
        // otherwise the entry would stand in it twice.
        if (move.from)
            board.order.erase(keyOf(board, {*move.from, move.id}));
        board.order.insert(keyOf(board, {move.to, move.id}));
    }
}

} // namespace sudoku::server
