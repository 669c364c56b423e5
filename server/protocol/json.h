#pragma once

#include "server/http/message.h"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace sudoku::server {

/// A JSON value for a reply, held as its finished text.
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json(const std::string& text);
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::integral auto number) : text_(std::to_string(number)) {}

    static Json object(const Members& members);
    static Json array(const std::vector<Json>& elements);

    const std::string& text() const { return text_; }

private:
    Json() = default;

    std::string text_;
};

Reply jsonReply(const Json::Members& members);

/// The values of a reply's "status". Past `ok`, their meaning depends on the action.
namespace status {

inline constexpr const char* ok = "0";
/// Makes the game log its player out, so it is never the answer to merely bad input.
inline constexpr const char* unknownToken = "1";
inline constexpr const char* badInput = "2";
/// The sender has written as much as the server takes for now. The game shows its failure for it.
inline constexpr const char* tooMany = "3";

inline constexpr const char* wrongLogin = "1";
inline constexpr const char* nameExists = "1";
inline constexpr const char* badRegistration = "1";
inline constexpr const char* registrationNameTaken = "2";

} // namespace status

Reply statusReply(const char* status);

} // namespace sudoku::server
