/*
 * Lists the forum's topics, one for each day, and a day's posts, and stores new posts and
 * feedback. Both lists read through a read session, fetch one page and end in the same reply
 * shape, with names and texts in Base64. Recent topics come from the calendar alone and older ones
 * from forum_days, which publishing a post updates in the post's own transaction. Both writers
 * check their input, take a grant for the row's size, write, and only then keep the grant.
 */
#include "engine/data/base64.h"
#include "server/actions/actions.h"
#include "server/protocol/paging.h"

#include <algorithm>
#include <map>

namespace sudoku::server::actions {
namespace {

/// These days before today have a topic even without posts.
constexpr int openPastDays = calendarDays;
constexpr std::size_t maxPostCharacters = 2'000;
constexpr std::size_t maxFeedbackCharacters = 10'000;
constexpr std::size_t maxDeviceIdCharacters = 64;
/// What a stored text takes on disk beside its own bytes.
constexpr std::int64_t rowBytes = 128;

Reply listReply(std::vector<Json> rows, const Paging& paging) {
    // cut needs the rows as they were fetched, so it runs before they go into the reply. The flag
    // is passed as an int here, while Leaderboard::page passes the text "1" or "0".
    const bool hasMore = paging.cut(rows);
    return jsonReply({{"status", status::ok}, {"hasmore", hasMore ? 1 : 0}, {"data", Json::array(rows)}});
}

/// Newest first.
std::vector<int> topicDays(Session& session, Day today, const Paging& paging) {
    std::vector<int> days;
    // Covers today and openPastDays days before it, openPastDays + 1 in all, whether or not
    // anybody has posted.
    for (auto back = paging.offset(); back <= openPastDays && std::ssize(days) < paging.rowsToFetch(); ++back)
        days.push_back(today.minusDays(static_cast<int>(back)).number());
    // Starts strictly before the last day of the loop, so that none is listed twice. Were
    // openPastDays 30, a page at offset 40 would skip 40 - 31 = 9 stored days, and one at offset
    // 20 none. The limit is 0 for a page the loop has filled, and never negative, which SQLite
    // would take for no limit.
    auto older =
        session.query("SELECT day FROM forum_days WHERE day < ? ORDER BY day DESC LIMIT ? OFFSET ?",
                      today.minusDays(openPastDays).number(), paging.rowsToFetch() - std::ssize(days),
                      std::max<std::int64_t>(0, paging.offset() - (openPastDays + 1)));
    while (older.executeStep())
        days.push_back(older.getColumn(0).getInt());
    return days;
}

/// A day's tally, kept as its posts are published, so that nothing is counted here.
struct Tally {
    // These defaults are what listTopics sends for a day without a tally: no posts, no sender, and
    // -1 for no picture.
    int posts = 0;
    std::string lastSender;
    int lastHead = -1;
    std::int64_t lastTime = 0;
};

/// The tallies of the days with posts from `oldest` to `newest`: one query for the whole page, which lists
/// every such day between its first and its last.
std::map<int, Tally> talliesBetween(Session& session, int oldest, int newest) {
    // The name is found through the day's last post and that post's account. The rows need no
    // order, since the map finds them by day.
    auto row =
        session.query("SELECT forum_days.day, forum_days.posts, name, posts.head, posts.time "
                      "FROM forum_days JOIN posts ON posts.id = last_post "
                      "JOIN accounts ON accounts.id = posts.account WHERE forum_days.day BETWEEN ? AND ?",
                      oldest, newest);
    std::map<int, Tally> tallies;
    while (row.executeStep())
        tallies.emplace(row.getColumn(0).getInt(),
                        Tally{row.getColumn(1).getInt(), row.getColumn(2).getString(),
                              row.getColumn(3).getInt(), row.getColumn(4).getInt64()});
    return tallies;
}

Json topicRow(int day, const Tally& tally) {
    return Json::object({{"id", day},
                         {"postnum", tally.posts},
                         {"lastsender", tally.posts > 0 ? base64::encode(tally.lastSender) : ""},
                         {"lastsenderhead", tally.lastHead},
                         {"lasttime", tally.lastTime}});
}

Json postRow(const Query& post) {
    return Json::object({{"postid", post.getColumn("id").getInt64()},
                         {"sender", base64::encode(post.getColumn("name").getString())},
                         {"senderhead", post.getColumn("head").getInt()},
                         {"post", base64::encode(post.getColumn("text").getString())},
                         {"comment", 0},
                         {"time", post.getColumn("time").getInt64()}});
}

} // namespace

Reply listTopics(Context& context, const Request& request) {
    const Paging paging(Fields::ofQuery(request));
    Session session = context.database.read();
    const std::vector<int> days = topicDays(session, context.today(), paging);
    // The days run newest first, so the last one is the lower bound and the first one the upper. A
    // page beyond the last topic has no days, and back() and front() must not be called on an
    // empty vector.
    const auto tallies =
        days.empty() ? std::map<int, Tally>() : talliesBetween(session, days.back(), days.front());
    std::vector<Json> rows;
    for (const int day : days) {
        const auto found = tallies.find(day);
        rows.push_back(topicRow(day, found == tallies.end() ? Tally() : found->second));
    }
    return listReply(std::move(rows), paging);
}

Reply listPosts(Context& context, const Request& request) {
    const Fields query = Fields::ofQuery(request);
    const Paging paging(query);
    const Day day = checkedDay(query.decimal("postid", eightDigits), context.today());
    Session session = context.database.read();
    // Newest first: the game reloads the first page after a post, and its author expects to see it there.
    auto post = session.query("SELECT posts.*, name FROM posts JOIN accounts ON accounts.id = account "
                              "WHERE day = ? ORDER BY posts.id DESC LIMIT ? OFFSET ?",
                              day.number(), paging.rowsToFetch(), paging.offset());
    std::vector<Json> rows;
    while (post.executeStep())
        rows.push_back(postRow(post));
    return listReply(std::move(rows), paging);
}

Reply publishPost(Context& context, const Request& request) {
    const Fields body = Fields::ofBody(request);
    const Day day = checkedDay(body.integer("postid", eightDigits), context.today());
    const std::int64_t head = body.integer("senderHead", headRange);
    const std::string text = checkedText(body.decoded("post"), maxPostCharacters);
    Session session = context.database.open();
    const AccountId account = authorize(session, body, context.now());
    // Follows authorize because the account is one of the senders counted. A text of 300 bytes is
    // charged as 428, its row included. If anything below throws, the grant goes unkept and is
    // given back.
    auto grant = context.posts.take(context, request, "account " + std::to_string(account),
                                    rowBytes + std::ssize(text));
    if (!grant)
        return statusReply(status::tooMany);
    // Without the transaction, a failure between the two writes would leave a post that the day's
    // tally does not count.
    auto transaction = session.transaction();
    session.change("INSERT INTO posts (day, account, head, time, text) VALUES (?, ?, ?, ?, ?)", day.number(),
                   account, head, context.now(), text);
    // A day's first post creates its row with a count of 1, and each later one adds 1 and becomes
    // last_post. The id must be read before another insert replaces it.
    session.change("INSERT INTO forum_days (day, posts, last_post) VALUES (?1, 1, ?2) "
                   "ON CONFLICT (day) DO UPDATE SET posts = posts + 1, last_post = ?2",
                   day.number(), session.lastInsertedId());
    transaction.commit();
    // Only after the commit, since a kept grant can no longer be given back.
    grant.keep();
    return statusReply(status::ok);
}

Reply submitFeedback(Context& context, const Request& request) {
    const std::string device = checkedText(Fields::ofQuery(request).text("userid"), maxDeviceIdCharacters);
    // The body is the text as it was typed, whatever its content type claims.
    const std::string text = checkedText(request.body, maxFeedbackCharacters);
    auto grant = context.feedback.take(context, request, "device " + device, rowBytes + std::ssize(text));
    if (!grant)
        return statusReply(status::tooMany);
    context.database.open().change("INSERT INTO feedback (device, time, text) VALUES (?, ?, ?)", device,
                                   context.now(), text);
    grant.keep();
    return statusReply(status::ok);
}

} // namespace sudoku::server::actions
