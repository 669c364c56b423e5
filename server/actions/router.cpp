#include "server/actions/router.h"

#include "engine/data/log.h"
#include "server/actions/actions.h"
#include "server/actions/context.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace sudoku::server {
namespace {

struct Route {
    std::string_view name;
    Method method;
    Reply (*action)(Context&, const Request&);
    /// Null where the game reads no status, and would take any reply with code 200 for a success.
    const char* badInputStatus = status::badInput;
    bool hashesPassword = false;
};

constexpr std::array routes{
    Route{"exist.action", Method::Get, actions::checkName},
    Route{"sdregister.action", Method::Post, actions::registerAccount, status::badRegistration, true},
    Route{"sdlogin.action", Method::Post, actions::logIn, status::badInput, true},
    Route{"updatehead.action", Method::Get, actions::updateHead},
    Route{"uploadstatus.action", Method::Post, actions::uploadStatistics},
    Route{"sdtrophyupdate.action", Method::Post, actions::uploadTrophies},
    Route{"gettoalranking.action", Method::Get, actions::totalRanking},
    Route{"getguankaranking.action", Method::Get, actions::stageRanking},
    Route{"sdtrophyranking.action", Method::Get, actions::trophyRanking},
    Route{"clock.action", Method::Get, actions::tellDate},
    Route{"uploaddaily.action", Method::Post, actions::uploadDailyResult},
    Route{"getdailyranking.action", Method::Get, actions::todaysRanking, nullptr},
    Route{"getolddailyranking.action", Method::Get, actions::pastDayRanking, nullptr},
    Route{"sddailyforumlist.action", Method::Get, actions::listTopics},
    Route{"sdpostlist.action", Method::Get, actions::listPosts},
    Route{"sdpublishpost.action", Method::Post, actions::publishPost},
    Route{"submitfeedback.action", Method::Post, actions::submitFeedback},
    Route{"upload/get.action", Method::Get, actions::download, nullptr},
};

Reply failure(const Route& route, const std::exception& error) {
    // Nothing of the request goes into the log: it may hold a password or a token.
    logLine(LogLevel::Error, "server", fmt::format("{} failed: {}", route.name, error.what()));
    return {HttpCode::ServerError};
}

Reply run(const Route& route, Context& context, const Request& request) {
    try {
        return route.action(context, request);
    } catch (const BadInput& error) {
        return route.badInputStatus ? statusReply(route.badInputStatus)
                                    : Reply{HttpCode::BadRequest, error.what()};
    } catch (const UnknownToken&) {
        return statusReply(status::unknownToken);
    } catch (const Stopping&) {
        return {HttpCode::Unavailable};
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_FULL)
            return failure(route, error);
        // What is stored stays readable; only what would be added is refused, and the player is told why.
        logLine(LogLevel::Error, "server", fmt::format("{} failed: the disk is full", route.name));
        return {HttpCode::ServerError,
                "The server's disk is full: it serves what it holds and stores nothing new."};
    } catch (const std::exception& error) {
        return failure(route, error);
    }
}

const Route* routeOf(const Request& request) {
    const std::string_view path = request.path;
    if (!path.starts_with(pathPrefix))
        return nullptr;
    const auto* found = std::ranges::find(routes, path.substr(pathPrefix.size()), &Route::name);
    return found == routes.end() ? nullptr : found;
}

} // namespace

Reply route(Context& context, const Request& request) {
    const Route* found = routeOf(request);
    if (!found)
        return {HttpCode::NotFound};
    if (found->method != request.method)
        return {HttpCode::WrongMethod};
    return run(*found, context, request);
}

Work workOf(Context& context, const Request& request) {
    const Route* found = routeOf(request);
    if (!found)
        return Work::Cheap;
    if (found->hashesPassword)
        return Work::Hashing;
    if (found->action != actions::download)
        return Work::Cheap;
    // Only packs and days are made; whatever else may be asked for is either fixed or not there.
    // Of a repeated key, the first counts.
    const auto name = request.query.lower_bound("name");
    const bool mayBeMade =
        name != request.query.end() && name->first == "name" &&
        (name->second.starts_with("moresudoku/") || name->second.starts_with("everydaysd/"));
    return mayBeMade && !context.madeFiles.isKept(name->second) ? Work::Making : Work::Cheap;
}

// The game tells a login or a download that finds no room as any other that fails, so one answer serves all.
Reply busyReply(const Request&) {
    return {HttpCode::Unavailable};
}

} // namespace sudoku::server
