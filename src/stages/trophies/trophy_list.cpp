/*
 * Keeps the number of trophies per tab in a property list on disk, with built-in counts to fall
 * back on. The scene calls load() to lay out its tabs, then asks isDueForRefresh() and hands a
 * good reply to replaceWith(), so a new list shows at the next load().
 */
#include "stages/trophies/trophy_list.h"

#include "engine/data/plist.h"
#include "engine/data/text.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/sd_user_default.h"
#include "services/utility.h"

#include <algorithm>

namespace sudoku::trophy_list {
namespace {

constexpr const char* KTrophyLastSaveTime = "KTrophyLastSaveTime";
constexpr std::int64_t refreshSeconds = 3 * 24 * 3600;

// The order sets each count's index in Counts, so it must follow TrophyType.
constexpr std::array keys{"easy", "normal", "hard"};
constexpr Counts builtInCounts{40, 100, 50};
constexpr int mostTrophies = 10'000;

std::string path() {
    return SdFileUtil::getPuzzleDirectory() + "trophylist.txt";
}

bool isSensibleCount(const Plist& entry) {
    const std::int64_t count = entry.integer().value_or(0);
    return count >= 1 && count <= mostTrophies;
}

} // namespace

Counts load() {
    const Plist list = Plist::load(path()).value_or(Plist());
    if (std::ranges::any_of(keys, [&](const char* key) { return list[key].isNone(); }))
        return builtInCounts;
    Counts counts{};
    std::ranges::transform(keys, counts.begin(), [&](const char* key) {
        return std::clamp(Utility::leadingInteger(list[key].text()), 0, mostTrophies);
    });
    return counts;
}

bool isDueForRefresh() {
    const std::int64_t lastSave = parseInteger(SdUserDefault::readString(KTrophyLastSaveTime)).value_or(0);
    // A stamp that does not parse counts as 0, long past, so the list is due.
    return lastSave < Utility::getNowIntervalInt() - refreshSeconds;
}

void replaceWith(const std::string& download) {
    const Plist list = Plist::fromXml(download).value_or(Plist());
    const bool isSound =
        std::ranges::all_of(keys, [&](const char* key) { return isSensibleCount(list[key]); });
    // The stamp moves only after a successful write; a rejected or unsaved list stays due.
    if (isSound && SdFileUtil::writeToFile(download, path()))
        SdUserDefault::saveString(Utility::getNowInterval(), KTrophyLastSaveTime, true);
}

} // namespace sudoku::trophy_list
