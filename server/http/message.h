#pragma once

#include <map>
#include <string>

namespace sudoku::server {

enum class Method { Get, Post };

enum class HttpCode {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    WrongMethod = 405,
    BodyTooLarge = 413,
    HeadTooLarge = 431,
    ServerError = 500,
    Unavailable = 503
};

struct Request {
    Method method = Method::Get;
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string body;
    /// Who the client is, as `ClientAddress` decides: the address that its allowances count under. Empty for
    /// the game's own player, whom nobody else can reach.
    std::string address;
};

struct Reply {
    HttpCode code = HttpCode::Ok;
    std::string body;
    std::string contentType = "text/plain";
};

} // namespace sudoku::server
