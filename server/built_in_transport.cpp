#include "server/built_in_transport.h"

#include "server/game_server.h"
#include "server/http/arrival.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sudoku::server {
namespace {

// A login's hash takes a while, and a second thread keeps a page's other requests from waiting behind it.
constexpr std::size_t workerCount = 2;

/// The path of "http://HOST/PATH".
std::string_view pathOf(std::string_view url) {
    const std::size_t host = url.find("//");
    const std::size_t path = url.find('/', host == std::string_view::npos ? 0 : host + 2);
    return path == std::string_view::npos ? "/" : url.substr(path);
}

struct Job {
    HttpRequest request;
    std::stop_token cancellation;
    HttpTransport::Completion completion;
};

} // namespace

Request requestOf(const HttpRequest& request) {
    const std::string_view target = pathOf(request.url);
    Request read{.method = request.method == HttpRequest::Method::Post ? Method::Post : Method::Get,
                 .body = request.body};
    readTarget(target.substr(0, target.find('#')), read);
    return read;
}

/// The threads, and the requests that wait for them.
class BuiltInTransport::Workers {
public:
    explicit Workers(GameServer& server) : server_(server) {
        for (std::size_t count = 0; count < workerCount; ++count)
            threads_.emplace_back([this](const std::stop_token& stop) { run(stop); });
    }

    void add(Job job) {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(std::move(job));
        }
        arrived_.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        while (std::optional<Job> job = next(stop)) {
            if (job->cancellation.stop_requested())
                continue;
            Reply reply = server_.answer(requestOf(job->request));
            job->completion({static_cast<int>(reply.code), std::move(reply.body)});
        }
    }

    std::optional<Job> next(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait(lock, stop, [this] { return !waiting_.empty(); }))
            return std::nullopt;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        return job;
    }

    GameServer& server_;
    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Job> waiting_;
    // Declared last, so that they are stopped and joined before the rest goes.
    std::vector<std::jthread> threads_;
};

BuiltInTransport::BuiltInTransport(GameServer& server, HttpTransport& network)
    : server_(server), baseUrl_(server.baseUrl()), network_(network) {}

BuiltInTransport::~BuiltInTransport() {
    // The game is closing, and nobody waits for what the server is still making: it gives that up first, so
    // that the threads are joined at once.
    if (workers_)
        server_.stop();
}

void BuiltInTransport::send(HttpRequest request, std::stop_token cancellation, Completion completion) {
    if (!request.url.starts_with(baseUrl_)) {
        network_.send(std::move(request), std::move(cancellation), std::move(completion));
        return;
    }
    if (!workers_)
        workers_ = std::make_unique<Workers>(server_);
    workers_->add({std::move(request), std::move(cancellation), std::move(completion)});
}

} // namespace sudoku::server
