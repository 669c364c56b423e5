#include "engine/data/plist.h"
#include "engine/data/text.h"
#include "server/actions/actions.h"
#include "server/content/daily_puzzle.h"
#include "server/content/trophy_packs.h"
#include "services/cipher/cipher.h"

#include <fmt/format.h>

namespace sudoku::server::actions {
namespace {

/// The game's own defaults.
Reply configuration() {
    return jsonReply({{"noads", "20"}, {"checkads", "100"}, {"newads", "100"}, {"errorlimit", "3"}});
}

/// The members are empty, not missing, so that they clear what another server once recommended.
Reply noRecommendedApp() {
    return jsonReply({{"appid", ""}, {"en", ""}, {"zh", ""}, {"tr", ""}});
}

Reply trophyList() {
    Plist list;
    for (const TrophyShelf& shelf : trophyShelves)
        list.set(shelf.tab, Plist::number(shelf.packCount));
    return {.body = list.toXml(), .contentType = "application/xml"};
}

/// The number that the last piece of the name begins with. A name counts only when it is exactly the one that
/// we would write for this number.
std::int64_t numberInName(std::string_view name) {
    const std::string_view file = name.substr(name.rfind('/') + 1);
    return parseInteger(file.substr(0, file.find('.'))).value_or(0);
}

std::optional<Reply> dailyPuzzle(Context& context, const std::string& name) {
    const auto day = Day::fromNumber(numberInName(name));
    if (!day || *day > context.today())
        return std::nullopt;
    if (name != fmt::format("everydaysd/{}/{}.txt", day->number() / 10000, day->number()))
        return std::nullopt;
    // Only the days that the calendar shows are made; an older one is served only if it was played then.
    if (!isOnCalendar(*day, context.today())) {
        auto kept = context.madeFiles.find(name);
        return kept ? std::optional<Reply>(Reply{.body = std::move(*kept)}) : std::nullopt;
    }
    return Reply{.body = context.madeFiles.get(name, [&] { return makeDailyPuzzle(*day); })};
}

std::optional<Reply> trophyPack(Context& context, const std::string& name) {
    const std::int64_t number = numberInName(name);
    for (const TrophyShelf& shelf : trophyShelves) {
        if (number < 1 || number > shelf.packCount)
            continue;
        if (name != fmt::format("moresudoku/{}/{}.sd.zip", shelf.folder, number))
            continue;
        // Kept in the clear, so that it outlasts a build with another key.
        const std::string archive = context.madeFiles.get(
            name, [&] { return makeTrophyPack(shelf, static_cast<int>(number), context.stop); });
        return Reply{.body = cipher::encipher(archive), .contentType = "application/octet-stream"};
    }
    return std::nullopt;
}

} // namespace

Reply download(Context& context, const Request& request) {
    const std::string name = Fields::ofQuery(request).text("name");
    if (name == "config/sudoku/android/config.dat")
        return configuration();
    if (name == "config/sudoku/android/moreapp.dat")
        return noRecommendedApp();
    if (name == "sdtrophy/trophylist.txt")
        return trophyList();
    if (auto puzzle = dailyPuzzle(context, name))
        return std::move(*puzzle);
    if (auto pack = trophyPack(context, name))
        return std::move(*pack);
    return {HttpCode::NotFound};
}

} // namespace sudoku::server::actions
