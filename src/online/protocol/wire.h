#pragma once

#include "services/net/http_task.h"

#include <span>
#include <vector>

/// What all requests and replies of the online pages share. An "action" is the part of a URL that follows
/// the server's base, query included. Nothing in this folder needs a running game.
namespace sudoku {

struct PostRequest {
    std::string action;
    std::string body;
};

/// The trophy table that the server keeps for this game.
inline constexpr std::string_view trophyTableName = "sdtrophyguanka";

/// The text without line breaks, and then without blanks at its ends.
std::string singleLine(std::string_view text);

/// Valid UTF-8 of at most `maxCharacters` and an ellipsis: laying out whatever a server may send could stall
/// the window.
std::string displayText(std::string_view text, std::size_t maxCharacters);
/// The same for a text that travels as Base64; one that decodes to nothing is taken as it is.
std::string decodedText(std::string_view encoded, std::size_t maxCharacters);
/// A player's name from its Base64 form, on one line.
std::string playerName(std::string_view encoded);

inline constexpr int rowsPerPage = 20;

/// One reply to a request for a page of a list.
template <class Row>
struct ListPage {
    /// From the top down.
    std::vector<Row> rows;
    /// The number of entries in "data": without the player's own row, and with those that gave no row.
    int entryCount = 0;
    /// None when the reply does not say.
    std::optional<bool> hasMore;
};

/// "&p=PAGE&n=20"; pages count from 0.
std::string pagingQuery(int page);
/// "&token=TOKEN", or nothing for a player who is not logged in.
std::string tokenQuery(std::string_view token);
/// The "data" of a list reply, cut off where it goes far beyond the page that was asked for.
std::span<const Json> pageEntries(const Json& reply);

} // namespace sudoku
