/*
 * Builds the requests of the four rankings and turns their replies into pages of rows. The parsers
 * share readPage and differ in the row reader they pass to it: three read objects through
 * playerRow, while the daily ranking reads short texts through dailyRow. The total, stage and
 * trophy rankings insist on a status of 0 first; the daily one takes its status separately,
 * through isResultAccepted.
 */
#include "online/protocol/ranking_protocol.h"

#include "services/utility.h"

#include <fmt/core.h>

#include <array>

namespace sudoku {
namespace {

constexpr std::array<std::string_view, 3> trophyTabWords{"easy", "normal", "hard"};
constexpr std::size_t maxFigureCharacters = 20;

/// None for an entry that gives no row.
using RowReader = std::optional<RankingItem> (*)(const Json& entry);

// Takes the figure as the text the server sent, without parsing it, so it is only shortened and
// put on one line.
std::string figure(const Json& value) {
    return singleLine(displayText(value.text(), maxFigureCharacters));
}

// Fills what the object rankings have in common; the caller supplies the one column that differs.
RankingItem playerRow(const Json& entry, std::string value) {
    return {.rank = figure(entry["rank"]),
            .name = playerName(entry["name"].text()),
            .value = std::move(value),
            .head = entry["head"].integer()};
}

/// "place:name:seconds", with the places counted from 0.
std::optional<RankingItem> dailyRow(const Json& entry) {
    // "0:QW5u:75" becomes rank "1", name "Ann" and the time for 75 seconds. A name in Base64 has
    // no colon, so it can't add a field.
    const std::vector<std::string> fields = Utility::split(entry.text(), ":");
    if (fields.size() != 3)
        return std::nullopt;
    // The place is widened to 64 bits before 1 is added, so even the largest int can't overflow. A
    // negative time counts as 0.
    return RankingItem{.rank = std::to_string(std::int64_t{Utility::leadingInteger(fields[0])} + 1),
                       .name = playerName(fields[1]),
                       .value = Utility::getTimeByInerval(std::max(Utility::leadingInteger(fields[2]), 0))};
}

RankingPage readPage(const Json& reply, RowReader readRow) {
    RankingPage page;
    // With any other type hasMore stays empty, which keeps "not said" apart from "no more".
    if (reply["hasmore"].isText())
        page.hasMore = Utility::leadingInteger(reply["hasmore"].text()) != 0;
    // The own row comes from a separate field and goes in first. One without a name is dropped,
    // and it never adds to entryCount.
    if (auto own = readRow(reply["ranking"]); own && !own->name.empty()) {
        own->isOwn = true;
        page.rows.push_back(*own);
    }
    for (const Json& entry : pageEntries(reply)) {
        // Counted before the entry is read, so an unreadable one still counts. With an own row and
        // 20 entries, one of them broken, the page has 20 rows and an entryCount of 20.
        ++page.entryCount;
        if (const auto row = readRow(entry))
            page.rows.push_back(*row);
    }
    return page;
}

std::optional<RankingPage> parseRanking(const HttpReply& reply, RowReader readRow) {
    const Json json = reply.json();
    return json.status() == 0 ? std::optional(readPage(json, readRow)) : std::nullopt;
}

} // namespace

std::string totalRankingAction(int page, std::string_view token) {
    return "gettoalranking.action?" + pagingQuery(page) + tokenQuery(token);
}

std::string stageRankingAction(int page, std::string_view token) {
    return "getguankaranking.action?" + pagingQuery(page) + tokenQuery(token);
}

std::string trophyRankingAction(int tab, int page, std::string_view token) {
    // Tab 1 on page 0 asks for "&p=0&n=20&t=sdtrophyguanka&f=normal". A tab outside 0 to 2 makes
    // at() throw.
    return fmt::format("sdtrophyranking.action?{}&t={}&f={}{}", pagingQuery(page), trophyTableName,
                       trophyTabWords.at(tab), tokenQuery(token));
}

std::string pastDayRankingAction(std::string_view date, int page, std::string_view token) {
    return fmt::format("getolddailyranking.action?{}{}&dailydate={}", pagingQuery(page), tokenQuery(token),
                       date);
}

std::string todaysRankingAction(int page, std::string_view token, const std::optional<DailyResult>& result) {
    std::string action = "getdailyranking.action?" + pagingQuery(page) + tokenQuery(token);
    // Date and seconds go out together or not at all; without a result this is a plain request for
    // the list.
    if (result)
        action += fmt::format("&dailydate={}&dailytime={}", result->date, result->seconds);
    return action;
}

bool isResultAccepted(const HttpReply& reply) {
    const Json json = reply.json();
    // No JSON at all means not accepted, a missing status means accepted, and a status that is
    // there must be 0.
    return !json.isNone() && (json["status"].isNone() || json["status"].decimal() == 0);
}

std::optional<RankingPage> parseTotalRanking(const HttpReply& reply) {
    return parseRanking(
        reply, [](const Json& entry) { return std::optional(playerRow(entry, figure(entry["score"]))); });
}

std::optional<RankingPage> parseStageRanking(const HttpReply& reply) {
    return parseRanking(
        reply, [](const Json& entry) { return std::optional(playerRow(entry, figure(entry["guanka"]))); });
}

std::optional<RankingPage> parseTrophyRanking(const HttpReply& reply) {
    return parseRanking(reply, [](const Json& entry) {
        // The trophies are read as a number and printed again, whereas score and stage are taken
        // as text.
        return std::optional(playerRow(entry, std::to_string(entry["pass"].integer())));
    });
}

std::optional<RankingPage> parseDailyRanking(const HttpReply& reply) {
    // This one reply needs no status: any JSON will do.
    const std::optional<Json> json = reply.ok() ? Json::parse(reply.body) : std::nullopt;
    return json ? std::optional(readPage(*json, dailyRow)) : std::nullopt;
}

} // namespace sudoku
