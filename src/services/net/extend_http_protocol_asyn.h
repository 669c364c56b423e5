#pragma once

#include "engine/core/subscription.h"
#include "services/single_instance.h"

#include <map>
#include <string>
#include <string_view>

namespace sudoku {

struct HttpRequest;
struct HttpResponse;

class ExtendHttpProtocolDelegate {
public:
    /// The body is empty when the request failed. The task is no longer pending during the call.
    virtual void didReceiveResponseData(const std::string& tag, int status, const std::string& body) = 0;

protected:
    ~ExtendHttpProtocolDelegate() = default;
};

/// The one gateway to the engine's HTTP client: keeps the pending tasks by tag and hands each reply to its
/// delegate, unless the task was cancelled. Main thread only. Pages and services use it through HttpTask,
/// which cancels for them.
class ExtendHttpProtocolAsyn : public SingleInstance<ExtendHttpProtocolAsyn> {
public:
    /// 1, 2, 3, ...
    int getUniqueNumber() { return nextNumber_++; }
    bool couldAddNewTask(const std::string& tag) const;

    // False, and nothing is sent, when the tag is empty or pending.
    bool asynHttpGetTask(const std::string& tag, ExtendHttpProtocolDelegate& delegate, std::string_view url,
                         bool urlIsEscaped);
    bool asynHttpPostTask(const std::string& tag, ExtendHttpProtocolDelegate& delegate, std::string_view url,
                          std::string body);
    void cancelTask(const std::string& tag) { pending_.erase(tag); }

    /// For a whole URL: escapes blanks and bytes outside ASCII, and nothing else.
    static std::string urlescape(std::string_view url);
    /// For one query value: escapes everything but letters, digits and "-._~".
    static std::string urlescape1(std::string_view value);

private:
    struct HttpConnectionInfo {
        ExtendHttpProtocolDelegate* delegate;
        Subscription request;
    };

    bool start(const std::string& tag, ExtendHttpProtocolDelegate& delegate, HttpRequest request);
    void httpReqFinished(const std::string& tag, const HttpResponse& response);

    std::map<std::string, HttpConnectionInfo> pending_;
    int nextNumber_ = 1;
};

} // namespace sudoku
