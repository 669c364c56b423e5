/*
 * Keeps the won days as a list of midnights in one property list file, read and written through a
 * `KeptFile`. Changes are made to a loaded copy and reach the disk only with `save`, which writes
 * the whole list; `record` does all of this for one day. Dates pass through the same conversion
 * when added and when looked up, so equal days compare equal.
 */
#include "play/files/won_days.h"

#include "engine/data/kept_file.h"
#include "services/storage/sd_file_util.h"
#include "services/utility.h"

#include <algorithm>

namespace sudoku {

namespace {

constexpr const char* daysKey = "array";

KeptFile& ownKeeper() {
    return KeptFile::at(WonDays::path(), [](const Plist& record) { return record.isDict(); });
}

} // namespace

std::string WonDays::path() {
    return SdFileUtil::getRootDirectory() + "olddailyrecord.dat";
}

const KeptFile& WonDays::keeper() {
    return ownKeeper();
}

WonDays WonDays::load() {
    const Plist record = ownKeeper().load().value_or(Plist());
    WonDays days;
    // Entries that are not integers are skipped, so the next `save` leaves them out.
    for (const Plist& entry : record[daysKey].array()) {
        if (const std::optional<std::int64_t> midnight = entry.integer())
            days.midnights_.push_back(*midnight);
    }
    return days;
}

// What is loaded may be a save that failed: a day found there is on disk only once that save is made up.
bool WonDays::record(std::string_view date) {
    WonDays days = load();
    // `add` must run first, as it also puts a new day into `days` for `save` to write. A day
    // already there costs no write if the keeper is saved.
    return (!days.add(date) && ownKeeper().isSaved()) || days.save();
}

bool WonDays::save() const {
    Plist::Array entries;
    for (const std::int64_t midnight : midnights_)
        entries.push_back(Plist::number(midnight));
    Plist record;
    record.set(daysKey, std::move(entries));
    return ownKeeper().save(record);
}

bool WonDays::contains(std::string_view date) const {
    return std::ranges::find(midnights_, Utility::intervalFromDateString(date)) != midnights_.end();
}

bool WonDays::add(std::string_view date) {
    if (contains(date))
        return false;
    midnights_.push_back(Utility::intervalFromDateString(date));
    return true;
}

// The given day itself stays.
void WonDays::forgetBefore(std::string_view date) {
    const std::int64_t oldest = Utility::intervalFromDateString(date);
    std::erase_if(midnights_, [oldest](std::int64_t midnight) { return midnight < oldest; });
}

} // namespace sudoku
