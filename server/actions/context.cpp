#include "server/actions/context.h"

#include <ctime>
#include <limits>

namespace sudoku::server {
namespace {

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;
// A sender's longest feedback or post is 40 or 8 KB, so an hour's worth stays well under a megabyte.
constexpr Allowance::Limits feedbackLimits{
    .perSender = 5, .senderSeconds = hour, .total = 1'000, .totalSeconds = day};
constexpr Allowance::Limits postLimits{
    .perSender = 20, .senderSeconds = hour, .total = 5'000, .totalSeconds = day};

/// Enough for a family or a class behind one router; an account is small, so the total only bounds a flood
/// from many addresses.
constexpr Allowance::Limits registrationLimits{
    .perSender = 10, .senderSeconds = hour, .total = 10'000, .totalSeconds = hour};
/// A failed login writes nothing, so only each address and each account have a share.
constexpr Allowance::Limits failedLoginLimits{.perSender = 10,
                                              .senderSeconds = hour / 4,
                                              .total = std::numeric_limits<int>::max(),
                                              .totalSeconds = hour / 4};

} // namespace

Context::Context(Options chosen, std::stop_token stopToken)
    : options(std::move(chosen)),
      stop(std::move(stopToken)),
      database(options.dataFolder, options.replaceDamagedDatabase),
      passwords(options.hashCost, stop),
      madeFiles(database, stop),
      feedback(feedbackLimits),
      posts(postLimits),
      registrations(registrationLimits),
      failedLogins(failedLoginLimits) {}

std::int64_t Context::now() const {
    return options.now ? options.now() : std::time(nullptr);
}

Day Context::today() const {
    return options.today ? Day::fromNumber(options.today()).value() : Day::at(now());
}

AccountId authorize(Session& session, const Fields& fields) {
    const auto account = accountOfToken(session, fields.text("token"));
    if (!account)
        throw UnknownToken();
    return *account;
}

} // namespace sudoku::server
