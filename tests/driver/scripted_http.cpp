/*
 * Decides for each request of the game whether a rule answers it, it is held for the test, or it
 * goes on to a real transport. send() notes the request first and then asks the rules. Held
 * requests wait until answer() completes one or releaseHeld() forwards them all, and forwarded
 * ones are tracked so that a test can tell when the server is done.
 */
#include "driver/scripted_http.h"

#include <algorithm>
#include <utility>

namespace sudoku {
namespace {

bool matches(const HttpRequest& request, const std::string& urlPart) {
    return request.url.find(urlPart) != std::string::npos;
}

} // namespace

void ScriptedHttp::reply(const std::string& urlPart, int status, const std::string& body) {
    script(urlPart, [=](const HttpRequest&) { return HttpResponse{status, body}; });
}

void ScriptedHttp::hold(const std::string& urlPart) {
    script(urlPart, [](const HttpRequest&) { return std::nullopt; });
}

void ScriptedHttp::script(const std::string& urlPart, Script script) {
    // New rules go to the front, so the first match in send() is the newest one and overrides
    // older rules.
    rules_.emplace(rules_.begin(), urlPart, std::move(script));
}

bool ScriptedHttp::answer(const std::string& urlPart, int status, const std::string& body) {
    const auto found =
        std::ranges::find_if(held_, [&](const Pending& held) { return matches(held.request, urlPart); });
    if (found == held_.end())
        return false;
    found->completion({status, body});
    held_.erase(found);
    return true;
}

void ScriptedHttp::releaseHeld() {
    // The list is emptied before the loop, so a completion that sends again cannot change what is
    // being walked.
    for (Pending& held : std::exchange(held_, {}))
        forward(std::move(held));
}

std::vector<HttpRequest> ScriptedHttp::requests(const std::string& urlPart) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const HttpRequest& request) { return matches(request, urlPart); });
    return found;
}

bool ScriptedHttp::isWaitingForServer() const {
    return !std::ranges::all_of(forwarded_, &Forwarded::isOver);
}

void ScriptedHttp::send(HttpRequest request, std::stop_token cancellation, Completion completion) {
    requests_.push_back(request);
    const auto rule =
        std::ranges::find_if(rules_, [&](const auto& entry) { return matches(request, entry.first); });
    if (rule == rules_.end())
        forward({std::move(request), std::move(cancellation), std::move(completion)});
    else if (auto response = rule->second(request))
        completion(std::move(*response));
    else
        held_.push_back({std::move(request), std::move(cancellation), std::move(completion)});
}

void ScriptedHttp::forward(Pending pending) {
    if (!network_) {
        pending.completion({});
        return;
    }
    // Drops finished and cancelled entries, so the list does not grow with every request.
    std::erase_if(forwarded_, std::mem_fn(&Forwarded::isOver));
    // Shared with the callback, which may run after the entry here has been erased.
    const auto isDone = std::make_shared<std::atomic<bool>>(false);
    forwarded_.push_back({pending.cancellation, isDone});
    network_->send(
        std::move(pending.request), pending.cancellation,
        [isDone, tamper = tamper_, completion = std::move(pending.completion)](HttpResponse response) {
            if (tamper)
                tamper(response);
            // The flag is set only after this returns, so an uncancelled request counts as waiting
            // until its completion has run.
            completion(std::move(response));
            *isDone = true;
        });
}

} // namespace sudoku
