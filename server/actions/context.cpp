#include "server/actions/context.h"

#include <ctime>

namespace sudoku::server {

Context::Context(Options chosen, std::stop_token stopToken)
    : options(std::move(chosen)),
      stop(std::move(stopToken)),
      database(options.dataFolder, options.replaceDamagedDatabase),
      passwords(options.hashCost, stop),
      madeFiles(database, stop) {}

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
