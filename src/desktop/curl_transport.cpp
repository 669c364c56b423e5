#include "desktop/curl_transport.h"

#include "desktop/owned.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace sudoku {
namespace {

constexpr std::size_t largestReply = 16 << 20;
constexpr long mostRedirects = 5;
constexpr int longestSleepMilliseconds = 3'600'000;

/// One request in flight.
struct Transfer {
    HttpRequest request;
    std::stop_token cancellation;
    HttpTransport::Completion completion;
    std::string body;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> handle;
};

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

void configure(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, leaving waits for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.totalTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
    if (isLoopback(request.url))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    for (const std::string& header : request.headers)
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK)
        return {};
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(transfer.body)};
}

} // namespace

/// The thread, and the transfers it drives.
class CurlTransport::Pump {
public:
    Pump() : multi_(curl_multi_init()), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        arrivals_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        const std::stop_callback wakeToStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            startArrivals();
            dropIf([](const Transfer& transfer) { return transfer.cancellation.stop_requested(); });
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            completeFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        }
        dropIf([](const Transfer&) { return true; });
    }

    void startArrivals() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : std::exchange(arrivals_, {})) {
            transfer->handle.reset(curl_easy_init());
            configure(*transfer);
            CURL* handle = transfer->handle.get();
            curl_multi_add_handle(multi_.get(), handle);
            transfers_[handle] = std::move(transfer);
        }
    }

    void completeFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            Transfer& finished = *transfers_.at(message->easy_handle);
            finished.completion(responseOf(finished, message->data.result));
            dropIf([&](const Transfer& transfer) { return &transfer == &finished; });
        }
    }

    template <class Predicate>
    void dropIf(Predicate matches) {
        std::erase_if(transfers_, [&](const auto& entry) {
            if (!matches(*entry.second))
                return false;
            curl_multi_remove_handle(multi_.get(), entry.first);
            return true;
        });
    }

    Owned<CURLM, curl_multi_cleanup> multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> arrivals_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::jthread thread_;
};

CurlTransport::CurlTransport() = default;
CurlTransport::~CurlTransport() = default;

void CurlTransport::send(HttpRequest request, std::stop_token cancellation, Completion completion) {
    if (!pump_) {
        [[maybe_unused]] static const CURLcode libraryState = curl_global_init(CURL_GLOBAL_DEFAULT);
        pump_ = std::make_unique<Pump>();
    }
    pump_->add(std::make_unique<Transfer>(
        Transfer{std::move(request), std::move(cancellation), std::move(completion)}));
}

} // namespace sudoku
