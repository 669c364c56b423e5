/*
 * Turns the command line into Options and runs one GameServer until SIGTERM or SIGINT arrives.
 * main parses and checks the arguments, and serve then blocks the signals, raises the descriptor
 * limit and builds the server, in that order. The main thread waits for a signal while the server
 * exists, and the server's destructor runs as serve returns.
 */
#include "build_settings.h"
#include "server/game_server.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

/// Must run before any thread starts: threads inherit the mask, which leaves the signals to sigwait().
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Each open connection takes a descriptor, and the usual soft limit of 1,024 would let a crowd of idle ones
/// turn players away.
void allowAllDescriptors() {
    rlimit limit{};
    // A soft limit may be raised as far as the hard one without privileges. If either call fails,
    // the server goes on with the limit it had.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int serve(const sudoku::server::Options& options) {
    const sigset_t stopSignals = blockStopSignals();
    allowAllDescriptors();
    sudoku::server::GameServer server(options);
    if (const auto problem = server.findProblem()) {
        std::cerr << "sudoku-server: " << *problem << '\n';
        return EXIT_FAILURE;
    }
    // Flushed because output into a pipe or file is buffered, and the line would otherwise stay
    // unseen while the server runs.
    std::cout << "Serving " << server.baseUrl() << '\n' << std::flush;
    int received = 0;
    // Relies on both signals being blocked already: their default action would end the process
    // without running the server's destructor.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the options are declared, because capture_default_str() copies the values of that
    // moment into the help text.
    sudoku::server::Options options{.port = 8080, .replaceDamagedDatabase = false};
    CLI::App app(
        "The Sudoku game's server, for several players. It speaks plain HTTP: put TLS in front of it "
        "when it is open to others.",
        "sudoku-server");
    app.add_option("--data-dir", options.dataFolder, "Folder of the database")->type_name("DIR")->required();
    app.add_option("--bind", options.address, "Address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--proxy", options.proxies,
                   "Address, or range such as 10.0.0.0/8, of a proxy in front of the server, whose "
                   "X-Forwarded-For names its players; may be given more than once")
        ->type_name("ADDRESS")
        ->check([](const std::string& text) {
            // CLI11 takes an empty string as a pass and any other as the error to show.
            return sudoku::server::ClientAddress::isProxyName(text)
                       ? std::string()
                       : "not a numeric address or range: " + text;
        });
    app.add_option("--ipv4-network", options.networks.ipv4,
                   "Leading bits of an IPv4 address that name its network, whose clients share")
        ->check(CLI::Range(8, 32))
        ->capture_default_str();
    app.add_option("--ipv6-network", options.networks.ipv6,
                   "Leading bits of an IPv6 address that name its network, whose clients share")
        ->check(CLI::Range(16, 64))
        ->capture_default_str();
    app.set_version_flag("--version", "sudoku-server " + std::string(sudoku::build::version));
    // Returns from main on a bad argument, and also after --help or --version, so serve() is not
    // reached then.
    CLI11_PARSE(app, argc, argv);
    return serve(options);
}
