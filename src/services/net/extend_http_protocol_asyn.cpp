/*
 * Sends HTTP requests and files each under its tag until the reply comes. The GET and POST
 * starters only build the request; `start` checks the tag, sends, and stores the delegate with the
 * request's Subscription. `httpReqFinished` removes that entry and then calls the delegate.
 * Erasing an entry drops the Subscription, and this is what cancels a task.
 */
#include "services/net/extend_http_protocol_asyn.h"

#include "engine/platform/http.h"
#include "engine/runtime.h"

#include <fmt/core.h>

namespace sudoku {
namespace {

constexpr int connectTimeoutSeconds = 10;

// Turns each byte that `isSafe` rejects into a percent sign and two hex digits: a blank becomes
// %20, and the two UTF-8 bytes of "é" become %C3%A9.
std::string escaped(std::string_view text, bool (*isSafe)(unsigned char)) {
    std::string result;
    for (const unsigned char byte : text)
        result += isSafe(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    return result;
}

} // namespace

bool ExtendHttpProtocolAsyn::couldAddNewTask(const std::string& tag) const {
    return !tag.empty() && !pending_.contains(tag);
}

bool ExtendHttpProtocolAsyn::asynHttpGetTask(const std::string& tag, ExtendHttpProtocolDelegate& delegate,
                                             std::string_view url, bool urlIsEscaped) {
    return start(tag, delegate, {.url = urlIsEscaped ? std::string(url) : urlescape(url)});
}

bool ExtendHttpProtocolAsyn::asynHttpPostTask(const std::string& tag, ExtendHttpProtocolDelegate& delegate,
                                              std::string_view url, std::string body) {
    return start(tag, delegate,
                 {.method = HttpRequest::Method::Post,
                  .url = urlescape(url),
                  .headers = {"Content-Type: application/json; charset=utf-8"},
                  .body = std::move(body)});
}

std::string ExtendHttpProtocolAsyn::urlescape(std::string_view url) {
    // A percent sign passes unchanged, so values already treated by `urlescape1` are not escaped
    // twice.
    return escaped(url, [](unsigned char byte) { return byte != ' ' && byte < 0x80; });
}

std::string ExtendHttpProtocolAsyn::urlescape1(std::string_view value) {
    return escaped(value, [](unsigned char byte) {
        return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
               byte == '-' || byte == '.' || byte == '_' || byte == '~';
    });
}

bool ExtendHttpProtocolAsyn::start(const std::string& tag, ExtendHttpProtocolDelegate& delegate,
                                   HttpRequest request) {
    if (!couldAddNewTask(tag))
        return false;
    request.connectTimeoutSeconds = connectTimeoutSeconds;
    const auto onReply = [this, tag](const HttpResponse& response) { httpReqFinished(tag, response); };
    // The reply must not come before the entry is stored, because `httpReqFinished` finds the
    // delegate by tag.
    pending_.emplace(tag, HttpConnectionInfo{&delegate, runtime().sendHttp(std::move(request), onReply)});
    return true;
}

void ExtendHttpProtocolAsyn::httpReqFinished(const std::string& tag, const HttpResponse& response) {
    // Taken out first: the delegate may cancel tasks, start new ones or go away.
    const auto task = pending_.extract(tag);
    // Both sides name a string, so that a large body is not copied on the way.
    static const std::string none;
    // The extracted node owns the key and the request until the function returns, even if the
    // delegate reuses the tag.
    task.mapped().delegate->didReceiveResponseData(task.key(), response.status,
                                                   response.succeeded() ? response.body : none);
}

} // namespace sudoku
