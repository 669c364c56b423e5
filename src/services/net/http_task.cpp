/*
 * Connects one handler at a time with the shared gateway. `get` and `post` first cancel what is
 * pending, then store the handler and a fresh tag, then send.
 */
#include "services/net/http_task.h"

#include "engine/runtime.h"

namespace sudoku {

std::string serverUrl(std::string_view action) {
    return runtime().settings().serverUrl + std::string(action);
}

std::string serverFileUrl(std::string_view name) {
    return serverUrl("upload/get.action?name=") + std::string(name);
}

Json HttpReply::json() const {
    return ok() ? Json::parse(body).value_or(Json()) : Json();
}

void HttpTask::get(std::string_view url, Handler handler, bool urlIsEscaped) {
    restart(std::move(handler));
    ExtendHttpProtocolAsyn::getInstance()->asynHttpGetTask(tag_, *this, url, urlIsEscaped);
}

void HttpTask::post(std::string_view url, std::string body, Handler handler) {
    restart(std::move(handler));
    ExtendHttpProtocolAsyn::getInstance()->asynHttpPostTask(tag_, *this, url, std::move(body));
}

void HttpTask::cancel() {
    // The destructor comes through here too, so the gateway is not created just to cancel.
    if (auto* tasks = ExtendHttpProtocolAsyn::getInstanceNotCreate())
        tasks->cancelTask(tag_);
    tag_.clear();
    handler_ = nullptr;
}

void HttpTask::restart(Handler handler) {
    cancel();
    // The number keeps tasks with the same prefix apart, as in "GetClock7" and "GetClock8".
    tag_ = tagPrefix_ + std::to_string(ExtendHttpProtocolAsyn::getInstance()->getUniqueNumber());
    handler_ = std::move(handler);
}

void HttpTask::didReceiveResponseData(const std::string&, int status, const std::string& body) {
    tag_.clear();
    // The handler moves to a local because it may restart or destroy this task; no member is
    // touched after the call.
    if (const Handler handler = std::exchange(handler_, nullptr))
        handler({status, body});
}

} // namespace sudoku
