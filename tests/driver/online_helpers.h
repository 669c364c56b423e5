#pragma once

#include "driver/driver.h"

/// Replies as the game server writes them, and the gestures that the online pages need.
namespace sudoku::online {

/// The day of the driver's clock, a Friday.
inline constexpr const char* today = "20240315";
inline constexpr const char* token = "secret-token";

/// A sound 9x9 game text.
std::string dailyGame();
/// Answers the date and every day's puzzle.
void scriptDailyChallenge(Driver& driver);

/// An entry of the total, the stage or a trophy ranking.
std::string rankingEntry(int rank, std::string_view name, int figure);
std::string dailyRankingEntry(int rank, std::string_view name, int seconds);
std::string topicEntry(int dayId, int postCount, std::string_view lastSender);
std::string postEntry(std::string_view sender, std::string_view text);
/// `count` entries, made from the numbers from `first` on.
std::vector<std::string> entries(int first, int count, const std::function<std::string(int)>& makeEntry);
std::string rankingReply(const std::vector<std::string>& entries, bool hasMore,
                         const std::string& ownEntry = {});
std::string forumReply(const std::vector<std::string>& entries, bool hasMore);

/// Stores a login, as an earlier run would have.
void storeLogin(Driver& driver, std::string_view name, int head = 4);

/// Opens the page over a blank one and waits until its first requests are answered.
void open(Driver& driver, const std::function<Ref<Scene>()>& makeScene);
/// Waits out a change of page and the first requests of the new one.
void settle(Driver& driver);
/// Taps the text of a localisation key.
void tapKey(Driver& driver, std::string_view key);
bool showsKey(const Driver& driver, std::string_view key);
/// Replaces the texts of the page's edit boxes, from the top down.
void fillIn(Driver& driver, const std::vector<std::string>& texts);
/// Puts the list at its lower end.
void scrollToEnd(Driver& driver);

} // namespace sudoku::online
