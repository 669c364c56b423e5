#include "server/actions/context.h"

#include "server/http/client_address.h"

#include <ctime>

namespace sudoku::server {
namespace {

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;
constexpr std::int64_t megabyte = 1 << 20;

// Each address and each device or account has a share for an hour, enough for a family or a class behind
// one router; each network has a day's share that is a small part of the day's total, so that no network
// spends what everybody else needs. The totals only keep the disk from filling: a day's longest posts and
// feedback from every network of a crowd stay within a few hundred megabytes.
constexpr Allowance::Share feedbackShare{.most = 5, .seconds = hour};
constexpr Allowance::Share feedbackNetworkShare{.most = 100, .seconds = day};
constexpr Allowance::Limits feedbackLimits{.totalBytes = 64 * megabyte, .totalSeconds = day};

constexpr Allowance::Share postShare{.most = 20, .seconds = hour};
constexpr Allowance::Share postNetworkShare{.most = 1'000, .seconds = day};
constexpr Allowance::Limits postLimits{.totalBytes = 128 * megabyte, .totalSeconds = day};

constexpr Allowance::Share registrationShare{.most = 10, .seconds = hour};
constexpr Allowance::Share registrationNetworkShare{.most = 200, .seconds = day};
constexpr Allowance::Limits registrationLimits{.totalBytes = 64 * megabyte, .totalSeconds = day};

/// A failed login writes nothing, so there is no total. Guesses count by address, by network, and by
/// account within each network, so that strangers elsewhere never lock an account's owner out.
constexpr Allowance::Share guessShare{.most = 10, .seconds = hour / 4};
constexpr Allowance::Share guessNetworkShare{.most = 100, .seconds = hour / 4};

} // namespace

Context::Context(Options chosen, std::stop_token stopToken)
    : options(std::move(chosen)),
      stop(std::move(stopToken)),
      database(options.dataFolder, options.replaceDamagedDatabase),
      passwords(options.hashCost, stop),
      madeFiles(database, stop),
      feedback(feedbackLimits, feedbackShare, feedbackNetworkShare),
      posts(postLimits, postShare, postNetworkShare),
      registrations(registrationLimits, registrationShare, registrationNetworkShare),
      failedLogins({}, guessShare, guessNetworkShare),
      accountGuesses({}, guessShare, guessShare) {}

std::int64_t Context::now() const {
    return options.now ? options.now() : std::time(nullptr);
}

Day Context::today() const {
    return options.today ? Day::fromNumber(options.today()).value() : Day::at(now());
}

Ration::Ration(Allowance::Limits limits, Allowance::Share share, Allowance::Share networkShare)
    : allowance_(limits), share_(share), networkShare_(networkShare) {}

Allowance::Grant Ration::take(const Context& context, const Request& request, std::string_view other,
                              std::int64_t bytes) {
    if (request.address.empty())
        return Allowance::Grant::free();
    const std::string address = "address " + request.address;
    const std::string network = "network " + networkOf(context, request);
    if (other.empty())
        return allowance_.take(context.now(), {{address, share_}, {network, networkShare_}}, bytes);
    return allowance_.take(context.now(), {{address, share_}, {network, networkShare_}, {other, share_}},
                           bytes);
}

Allowance::Grant Ration::takeWithin(const Context& context, const Request& request, std::string_view sender) {
    if (request.address.empty())
        return Allowance::Grant::free();
    const std::string within = std::string(sender) + " from " + networkOf(context, request);
    return allowance_.take(context.now(), {{within, share_}});
}

bool Ration::isSpent(const Context& context, const Request& request) {
    if (request.address.empty())
        return false;
    const std::string address = "address " + request.address;
    const std::string network = "network " + networkOf(context, request);
    return allowance_.isSpent(context.now(), {{address, share_}, {network, networkShare_}});
}

std::string Ration::networkOf(const Context& context, const Request& request) {
    return ClientAddress::network(request.address, context.options.networks);
}

AccountId authorize(Session& session, const Fields& fields, std::int64_t now) {
    const auto account = accountOfToken(session, fields.text("token"), now);
    if (!account)
        throw UnknownToken();
    return *account;
}

} // namespace sudoku::server
