/*
 * Carries requests from the watching threads to workers and the replies back. `Pool::add` queues a
 * job in the `FairQueue` or attaches its connection to a job with the same key; a worker takes
 * jobs in turn, runs the handler without the lock and puts the bytes into the `Outbox`, whose
 * event wakes the watcher of that lane. The pool's mutex guards the queue, the followers and the
 * thread counts, while each lane of the outbox has its own. `FairQueue` does no locking itself.
 */
#include "server/http/pools.h"

#include <fmt/format.h>
#include <sys/eventfd.h>

#include <algorithm>

namespace sudoku::server {
namespace {

std::string_view reasonOf(HttpCode code) {
    switch (code) {
    case HttpCode::Ok: return "OK";
    case HttpCode::BadRequest: return "Bad Request";
    case HttpCode::NotFound: return "Not Found";
    case HttpCode::WrongMethod: return "Method Not Allowed";
    case HttpCode::BodyTooLarge: return "Payload Too Large";
    case HttpCode::HeadTooLarge: return "Request Header Fields Too Large";
    case HttpCode::ServerError: return "Internal Server Error";
    case HttpCode::Unavailable: return "Service Unavailable";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

// A linear search, since the deques are kept in the order of turns and not by name.
template <class Items, class Key>
auto findIn(Items& items, const std::string& name, Key key) {
    return std::ranges::find(items, name, key);
}

} // namespace

std::string bytesOf(const Reply& reply, bool keepsAlive) {
    // The length counts the body's bytes, which is how a client on a kept connection knows where
    // the reply ends: a body of "hi" gives 2.
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                       static_cast<int>(reply.code), reasonOf(reply.code), reply.contentType,
                       reply.body.size(), keepsAlive ? "keep-alive" : "close", reply.body);
}

bool FairQueue::add(Job& job, std::optional<Job>& displaced) {
    if (waiting_ >= most_) {
        // One job leaves for the one that enters, so a full queue stays at its size.
        displaced = giveWayTo(job);
        if (!displaced)
            return false;
    }
    push(std::move(job));
    return true;
}

void FairQueue::push(Job job) {
    auto network = findIn(networks_, job.network, &Network::name);
    if (network == networks_.end())
        network = networks_.insert(networks_.end(), Network{.name = job.network});
    auto line = findIn(network->lines, job.request.address, &Line::address);
    if (line == network->lines.end())
        line = network->lines.insert(network->lines.end(), Line{.address = job.request.address});
    // Moved last, since the lookups above still read the job's network and address.
    line->jobs.push_back(std::move(job));
    ++network->waiting;
    ++waiting_;
}

std::optional<Job> FairQueue::giveWayTo(const Job& job) {
    const auto heaviest = std::ranges::max_element(networks_, {}, &Network::waiting);
    // No networks in a full queue means that its bound is zero, so the job is refused.
    if (heaviest == networks_.end())
        return std::nullopt;
    const auto own = findIn(networks_, job.network, &Network::name);
    const std::size_t ownWaiting = own == networks_.end() ? 0 : own->waiting;
    const auto longest =
        std::ranges::max_element(heaviest->lines, {}, [](const Line& line) { return line.jobs.size(); });
    if (own == heaviest) {
        const auto line = findIn(own->lines, job.request.address, &Line::address);
        const std::size_t lineWaiting = line == own->lines.end() ? 0 : line->jobs.size();
        // Within one network the client lines are compared. Against a longest line of 3, a client
        // with 1 waiting gets in (2 < 3), but one with 2 is refused (3 >= 3), as a swap would only
        // turn the imbalance round.
        if (lineWaiting + 1 >= longest->jobs.size())
            return std::nullopt;
    } else if (ownWaiting + 1 >= heaviest->waiting) {
        return std::nullopt;
    }
    Job newest = std::move(longest->jobs.back());
    longest->jobs.pop_back();
    --heaviest->waiting;
    --waiting_;
    return newest;
}

std::optional<Job> FairQueue::take() {
    if (networks_.empty())
        return std::nullopt;
    // The front network gives one job from its front line, then both go to the back if they still
    // hold any. With two jobs from one network and one from another behind it, the order is first,
    // second, first.
    Network network = std::move(networks_.front());
    networks_.pop_front();
    Line line = std::move(network.lines.front());
    network.lines.pop_front();
    Job job = std::move(line.jobs.front());
    line.jobs.pop_front();
    --network.waiting;
    --waiting_;
    if (!line.jobs.empty())
        network.lines.push_back(std::move(line));
    if (!network.lines.empty())
        networks_.push_back(std::move(network));
    return job;
}

std::optional<Job> FairQueue::cancel(std::uint64_t connection) {
    for (auto network = networks_.begin(); network != networks_.end(); ++network) {
        for (auto line = network->lines.begin(); line != network->lines.end(); ++line) {
            const auto job = std::ranges::find(line->jobs, connection, &Job::connection);
            if (job == line->jobs.end())
                continue;
            Job cancelled = std::move(*job);
            line->jobs.erase(job);
            --network->waiting;
            --waiting_;
            // Erasing invalidates the iterators, which is harmless only because the function
            // returns without advancing them.
            if (line->jobs.empty())
                network->lines.erase(line);
            if (network->lines.empty())
                networks_.erase(network);
            return cancelled;
        }
    }
    return std::nullopt;
}

// At least one lane, so that `put` never takes a remainder by zero.
Outbox::Outbox(std::size_t lanes) : lanes_(std::max<std::size_t>(1, lanes)) {
    for (Lane& lane : lanes_)
        lane.event = Descriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
}

void Outbox::put(Done done) {
    // With 4 lanes, connection 18 goes to lane 2.
    Lane& lane = lanes_[done.connection % lanes_.size()];
    const std::scoped_lock lock(lane.mutex);
    lane.done.push_back(std::move(done));
    ::eventfd_write(lane.event.number(), 1);
}

std::vector<Outbox::Done> Outbox::takeAll(std::size_t lane) {
    // The event is cleared before the list is taken. A reply put in between costs at most one
    // wake-up with nothing to collect; in the other order its signal could be lost and the reply
    // left lying.
    eventfd_t ignored = 0;
    ::eventfd_read(lanes_[lane].event.number(), &ignored);
    const std::scoped_lock lock(lanes_[lane].mutex);
    return std::exchange(lanes_[lane].done, {});
}

Pool::Pool(Service::Handler answer, std::size_t threads, std::size_t mostWaiting, Outbox& outbox)
    : answer_(std::move(answer)), most_(threads), outbox_(outbox), queue_(mostWaiting) {}

Pool::~Pool() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, so that a worker cannot miss it between testing the condition and
        // falling asleep. The threads are joined when `threads_` is destroyed, after this body.
        stopping_ = true;
    }
    wake_.notify_all();
}

bool Pool::add(Job& job, std::optional<Displaced>& displaced) {
    const std::scoped_lock lock(mutex_);
    // Copied, because an accepted job is moved into the queue.
    const std::string key = job.sameAs;
    if (const auto same = followers_.find(key); !key.empty() && same != followers_.end()) {
        same->second.push_back(job.connection);
        return true;
    }
    std::optional<Job> pushedOut;
    if (!queue_.add(job, pushedOut))
        return false;
    // Even an empty entry matters: it marks the key as waiting or under way, so that later jobs
    // with it join as followers. A refused job leaves none.
    if (!key.empty())
        followers_[key];
    if (pushedOut) {
        displaced = Displaced{.job = std::move(*pushedOut)};
        if (auto node = followers_.extract(displaced->job.sameAs))
            displaced->followers = std::move(node.mapped());
    }
    // A thread is started only when none is idle and the limit allows it. It blocks on the mutex
    // until this call returns, then finds the job in the queue.
    if (idle_ == 0 && threads_.size() < most_)
        threads_.emplace_back([this] { work(); });
    else
        wake_.notify_one();
    return true;
}

void Pool::cancel(std::uint64_t connection) {
    const std::scoped_lock lock(mutex_);
    for (auto& [key, waiting] : followers_) {
        if (std::erase(waiting, connection) > 0)
            return;
    }
    // Nothing is found once a worker has the job; it runs on, and its followers still get their
    // reply.
    std::optional<Job> job = queue_.cancel(connection);
    if (!job || job->sameAs.empty())
        return;
    // Those who wait for the same answer keep its place, though the one who asked first has gone.
    std::vector<std::uint64_t>& waiting = followers_.at(job->sameAs);
    if (waiting.empty()) {
        followers_.erase(job->sameAs);
        return;
    }
    // The first follower becomes the asker, but the job keeps the first client's address and
    // network, and so goes to the end of that client's line.
    job->connection = waiting.front();
    waiting.erase(waiting.begin());
    queue_.putBack(std::move(*job));
}

void Pool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || queue_.size() > 0; });
        --idle_;
        // Tested before the queue, so jobs still waiting at shutdown are not started.
        if (stopping_)
            return;
        answer(std::move(*queue_.take()), lock);
    }
}

// Enters and leaves with the lock held, but lets go of it while the handler runs, so that other
// workers and `add` can go on.
void Pool::answer(Job job, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::string reply = bytesOf(answer_(job.request), job.keepsAlive);
    lock.lock();
    std::vector<std::uint64_t> askers{job.connection};
    // Followers are gathered only after the handler, so those who joined meanwhile are included.
    // Removing the key under the lock means that a later request with it is worked afresh.
    if (auto node = followers_.extract(job.sameAs))
        askers.insert(askers.end(), node.mapped().begin(), node.mapped().end());
    lock.unlock();
    // The request's memory is let go before the reply is copied for each asker.
    job.request = {};
    // The last asker takes the reply itself, and each before it a copy.
    const std::uint64_t last = askers.back();
    askers.pop_back();
    for (const std::uint64_t asker : askers)
        outbox_.put({asker, reply, job.keepsAlive});
    outbox_.put({last, std::move(reply), job.keepsAlive});
    lock.lock();
}

} // namespace sudoku::server
