/*
 * Sets up what serves a listening socket and runs it: an acceptor, watchers that each loop on a
 * thread, and three pools of workers that answer through one shared outbox. Requests are sorted to
 * a pool by their kind of work, so slow kinds wait in queues of their own. `run` blocks until
 * every watcher has returned, and `stop` signals them all through one event descriptor.
 */
#include "server/http/connections.h"

#include "server/http/watcher.h"

#include <sys/eventfd.h>
#include <sys/resource.h>

namespace sudoku::server {
namespace {

/// Each connection costs a descriptor; the rest are left to the database, the logs and the handlers.
std::size_t mostConnections() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // A limit of 1024 descriptors allows 768 connections. If the call fails, the limit stays zero
    // and 16 is used.
    return std::max<std::size_t>(16, limit.rlim_cur * 3 / 4);
}

Connections::Limits withOneWatcherAtLeast(Connections::Limits limits) {
    // `run` uses the first watcher without checking that there is one.
    limits.watchers = std::max<std::size_t>(1, limits.watchers);
    return limits;
}

} // namespace

Connections::Connections(int listening, Service service, const ClientAddress& clients, Limits limits)
    : addresses_(clients),
      limits_(withOneWatcherAtLeast(limits)),
      busy_(std::move(service.busy)),
      workOf_(std::move(service.workOf)),
      stopEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      mostConnections_(mostConnections()),
      acceptor_(listening, clients, limits_.perAddress, mostConnections_, limits_.watchers),
      outbox_(limits_.watchers),
      cheap_(std::make_unique<Pool>(service.answer, limits_.cheapWorkers, limits_.cheapWaiting, outbox_)),
      hashing_(std::make_unique<Pool>(service.answer, limits_.costlyWorkers, limits_.costlyWaiting, outbox_)),
      making_(std::make_unique<Pool>(service.answer, limits_.makingWorkers, limits_.makingWaiting, outbox_)) {
    // Made last, in the body, so that each watcher is handed an object whose members are all
    // built.
    for (std::size_t index = 0; index < limits_.watchers; ++index)
        watchers_.push_back(std::make_unique<Watcher>(*this, index));
}

Connections::~Connections() {
    // The workers go first, and their replies with them.
    cheap_.reset();
    hashing_.reset();
    making_.reset();
}

void Connections::stop() {
    // Never read, so that every watcher sees it.
    ::eventfd_write(stopEvent_.number(), 1);
}

void Connections::run() {
    // A `jthread` joins when it is destroyed, so leaving this function waits for the other
    // watchers too.
    std::vector<std::jthread> others;
    for (std::size_t index = 1; index < watchers_.size(); ++index)
        others.emplace_back([watcher = watchers_[index].get()] { watcher->run(); });
    // The first watcher takes the calling thread, which is why the loop above starts at 1.
    watchers_.front()->run();
}

Pool& Connections::poolOf(Work work) {
    switch (work) {
    case Work::Hashing: return *hashing_;
    case Work::Making: return *making_;
    case Work::Cheap: break;
    }
    // Cheap work comes here, as would any value that the switch does not name.
    return *cheap_;
}

} // namespace sudoku::server
