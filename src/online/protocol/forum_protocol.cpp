/*
 * Builds the requests of the daily forum and of the feedback page, and reads their replies. Both
 * lists go through parseList, which checks the status, notes whether more pages follow and hands
 * each entry to a row reader. Names and posts travel as Base64 and are decoded and shortened on
 * the way in.
 */
#include "online/protocol/forum_protocol.h"

#include "engine/data/base64.h"
#include "online/protocol/dates.h"

#include <fmt/core.h>

#include <algorithm>

namespace sudoku {
namespace {

DailyForumItem readTopic(const Json& entry) {
    return {.dayId = entry["id"].integer(),
            .postCount = entry["postnum"].integer(),
            .lastSender = playerName(entry["lastsender"].text()),
            .lastSenderHead = entry["lastsenderhead"].integer(),
            .lastTime = entry["lasttime"].integer64()};
}

PostItem readPost(const Json& entry) {
    return {.sender = playerName(entry["sender"].text()),
            .senderHead = entry["senderhead"].integer(),
            .post = decodedText(entry["post"].text(), maxPostCharacters),
            .time = entry["time"].integer64()};
}

// Row is deduced from the reader that is passed in, so readTopic yields a page of topics and
// readPost a page of posts.
template <class Row>
std::optional<ListPage<Row>> parseList(const HttpReply& reply, Row (*readRow)(const Json&)) {
    const Json json = reply.json();
    if (json.status() != 0)
        return std::nullopt;
    ListPage<Row> page;
    // A number here, where the rankings have a text.
    if (json["hasmore"].isInteger())
        page.hasMore = json["hasmore"].integer64() != 0;
    for (const Json& entry : pageEntries(json))
        page.rows.push_back(readRow(entry));
    // Each entry gives exactly one row here, so the count of rows is also the count of entries.
    page.entryCount = static_cast<int>(page.rows.size());
    return page;
}

} // namespace

std::string topicListAction(int page) {
    return "sddailyforumlist.action?" + pagingQuery(page);
}

std::string postListAction(int dayId, int page) {
    // The paging query brings its own leading "&": page 0 of day 20240315 ends in
    // "?&p=0&n=20&postid=20240315".
    return fmt::format("sdpostlist.action?{}&postid={}", pagingQuery(page), dayId);
}

std::optional<ListPage<DailyForumItem>> parseTopicList(const HttpReply& reply) {
    const auto page = parseList(reply, readTopic);
    const auto hasRealDay = [](const DailyForumItem& topic) {
        // The id is a number, so it goes back to text for the check: 20240315 passes, while
        // 20241301 fails on its month.
        return isRealDate(std::to_string(topic.dayId));
    };
    // A single topic with an impossible day discards the whole page, not just its own row.
    return page && std::ranges::all_of(page->rows, hasRealDay) ? page : std::nullopt;
}

std::optional<ListPage<PostItem>> parsePostList(const HttpReply& reply) {
    return parseList(reply, readPost);
}

PostRequest publishPostRequest(std::string_view token, int senderHead, std::string_view text, int dayId) {
    // The doubled braces are fmt's way to print single ones. The post needs no escaping because
    // the Base64 alphabet has neither quotes nor backslashes; the token's placeholder has no
    // quotes around it because jsonQuoted supplies them.
    return {"sdpublishpost.action", fmt::format(R"({{"token":{},"senderHead":{},"post":"{}", "postid":{}}})",
                                                jsonQuoted(token), senderHead, base64::encode(text), dayId)};
}

PostRequest feedbackRequest(std::string_view deviceId, std::string_view text) {
    // Unlike a post, feedback is the bare body, neither JSON nor Base64, and the sender's id goes
    // into the query.
    return {fmt::format("submitfeedback.action?userid={}", deviceId), std::string(text)};
}

bool isTextAccepted(const HttpReply& reply) {
    // The status must be the text "0" here.
    return reply.json()["status"].text() == "0";
}

} // namespace sudoku
