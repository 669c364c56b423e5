/*
 * Sends HTTP requests through a libcurl that is loaded at run time. A request is queued under a
 * mutex and wakes the pump's thread, which configures it, drives it beside the others and calls
 * its completion there. Only that thread starts, drives and drops transfers, so the mutex guards
 * nothing but the queue. When the library cannot be used, the completion gets an empty response at
 * once, on the caller's thread.
 */
#include "desktop/curl_transport.h"

#include "desktop/loaded_library.h"
#include "desktop/owned.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace sudoku {
namespace {

constexpr std::size_t largestReply = 16 << 20;
constexpr long mostRedirects = 5;
// One hour. The poll can sleep this long because traffic, a new request and a stop each wake it.
constexpr int longestSleepMilliseconds = 3'600'000;

/// libcurl, opened at the first request: a game that only ever asks its built-in server never maps it, nor
/// the two dozen libraries that it brings along, and starts that much sooner.
struct Curl {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_cleanup) multiCleanup;

    /// Null when the library is missing, or older than what the game needs.
    static const Curl* get() {
        // Opened once, even when first calls come from several threads. A failure is kept too, so
        // a missing library is not looked for again.
        static const std::optional<Curl> library = open();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Curl> open() {
        const LoadedLibrary library("libcurl.so.4");
        if (!library.isOpen())
            return std::nullopt;
        const auto find = [&library](auto& function, const char* name) {
            return library.find(function, name);
        };
        Curl curl{};
        const bool isWhole =
            find(curl.globalInit, "curl_global_init") && find(curl.easyInit, "curl_easy_init") &&
            find(curl.easySetopt, "curl_easy_setopt") && find(curl.easyGetinfo, "curl_easy_getinfo") &&
            find(curl.easyCleanup, "curl_easy_cleanup") && find(curl.slistAppend, "curl_slist_append") &&
            find(curl.slistFreeAll, "curl_slist_free_all") && find(curl.multiInit, "curl_multi_init") &&
            find(curl.multiAddHandle, "curl_multi_add_handle") &&
            find(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
            find(curl.multiPerform, "curl_multi_perform") && find(curl.multiPoll, "curl_multi_poll") &&
            find(curl.multiWakeup, "curl_multi_wakeup") && find(curl.multiInfoRead, "curl_multi_info_read") &&
            find(curl.multiCleanup, "curl_multi_cleanup");
        // One missing function rejects the whole library, which lets the other code call these
        // pointers unchecked. The global set-up has to succeed before any handle is made.
        if (!isWhole || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return std::nullopt;
        return curl;
    }
};

const Curl& curl() {
    // Must be reached only after get() has given a library, which send checks before it makes a
    // pump or a transfer.
    return *Curl::get();
}

void freeHeaders(curl_slist* headers) {
    curl().slistFreeAll(headers);
}

void freeHandle(CURL* handle) {
    curl().easyCleanup(handle);
}

void freeMulti(CURLM* multi) {
    curl().multiCleanup(multi);
}

/// One request in flight.
struct Transfer {
    HttpRequest request;
    std::stop_token cancellation;
    HttpTransport::Completion completion;
    std::string body;
    Owned<curl_slist, freeHeaders> headers;
    Owned<CURL, freeHandle> handle;
};

// Taking fewer bytes than were offered makes curl fail the transfer, so an overlong reply ends as
// an empty response and not as a truncated one.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestReply)
        return 0;
    body.append(bytes, count);
    return count;
}

// A proxy named in the environment could not reach the built-in server.
bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// Curl is given the addresses of members here, so the transfer must stay where it is until its
// handle is gone. Moving the unique_ptr that owns it does not move it.
void configure(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    CURL* handle = transfer.handle.get();
    curl().easySetopt(handle, CURLOPT_URL, request.url.c_str());
    curl().easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over https may not be redirected to plain http.
    curl().easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                      request.url.starts_with("https:") ? "https" : "http,https");
    curl().easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easySetopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
    curl().easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, leaving waits for a name lookup that hangs.
    curl().easySetopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl().easySetopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    // Together with the next option, this ends a transfer that averages under one byte a second
    // for the read time-out. A slow reply that keeps moving is not cut off by it.
    curl().easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easySetopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeoutSeconds));
    curl().easySetopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.totalTimeoutSeconds));
    curl().easySetopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl().easySetopt(handle, CURLOPT_WRITEDATA, &transfer.body);
    if (isLoopback(request.url))
        curl().easySetopt(handle, CURLOPT_PROXY, "");
    // Appending gives back the head of the list, so ownership is released for the call and taken
    // up again. Without headers the pointer stays null.
    for (const std::string& header : request.headers)
        transfer.headers.reset(curl().slistAppend(transfer.headers.release(), header.c_str()));
    curl().easySetopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    if (request.method == HttpRequest::Method::Post) {
        // With the size given, curl does not look for a terminating zero, and a body may hold zero
        // bytes. The data itself is not copied.
        curl().easySetopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl().easySetopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

// A failed transfer gives a default response. A status such as 404 is no failure here: it comes
// back with its body, which is moved out of the transfer.
HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK)
        return {};
    long status = 0;
    curl().easyGetinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(transfer.body)};
}

} // namespace

/// The thread, and the transfers it drives.
class CurlTransport::Pump {
public:
    Pump() : multi_(curl().multiInit()), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        arrivals_.push_back(std::move(transfer));
        // A wake-up sent while the thread is not polling is not lost: the next poll returns at
        // once.
        curl().multiWakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        // Destroying the jthread requests a stop and then joins; without this wake-up the join
        // could wait for the poll to run out.
        const std::stop_callback wakeToStop(stop, [this] { curl().multiWakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            startArrivals();
            // Comes after the arrivals and before any work, so a request cancelled while queued is
            // never sent. Dropping a transfer does not call its completion.
            dropIf([](const Transfer& transfer) { return transfer.cancellation.stop_requested(); });
            int running = 0;
            curl().multiPerform(multi_.get(), &running);
            completeFinished();
            curl().multiPoll(multi_.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        }
        // The handles have to leave the multi handle before either is cleaned up.
        dropIf([](const Transfer&) { return true; });
    }

    void startArrivals() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : std::exchange(arrivals_, {})) {
            transfer->handle.reset(curl().easyInit());
            configure(*transfer);
            CURL* handle = transfer->handle.get();
            curl().multiAddHandle(multi_.get(), handle);
            transfers_[handle] = std::move(transfer);
        }
    }

    void completeFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl().multiInfoRead(multi_.get(), &remaining)) {
            Transfer& finished = *transfers_.at(message->easy_handle);
            // The completion holds up all other transfers while it runs. The mutex is free by now,
            // so a completion may send another request without blocking itself.
            finished.completion(responseOf(finished, message->data.result));
            // Removing the handle invalidates the message, so its result is read before this.
            dropIf([&](const Transfer& transfer) { return &transfer == &finished; });
        }
    }

    template <class Predicate>
    void dropIf(Predicate matches) {
        std::erase_if(transfers_, [&](const auto& entry) {
            if (!matches(*entry.second))
                return false;
            // Must come before the entry is erased, which cleans up the handle.
            curl().multiRemoveHandle(multi_.get(), entry.first);
            return true;
        });
    }

    Owned<CURLM, freeMulti> multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> arrivals_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    // Declared last: it starts when the other members are ready, and is joined before they are
    // destroyed.
    std::jthread thread_;
};

CurlTransport::CurlTransport() = default;
// Defined here because deleting the pump needs its complete type.
CurlTransport::~CurlTransport() = default;

void CurlTransport::send(HttpRequest request, std::stop_token cancellation, Completion completion) {
    if (!Curl::get()) {
        completion({});
        return;
    }
    if (!pump_)
        pump_ = std::make_unique<Pump>();
    pump_->add(std::make_unique<Transfer>(
        Transfer{std::move(request), std::move(cancellation), std::move(completion)}));
}

} // namespace sudoku
