#pragma once

#include "online/protocol/wire.h"

#include <variant>

namespace sudoku {

enum class LoginSceneType { Login, Register };

struct Credentials {
    std::string name;
    std::string password;
};

/// What a new player has told about themselves. An index is -1, and its text empty, until it is chosen.
struct RegInforItem {
    int countryIndex = -1;
    std::string countryName;
    int genderIndex = -1;
    std::string genderName;
    int ageIndex = -1;
    std::string ageName;
    int headIndex = -1;
};

/// The progress that an account and a device exchange.
struct Progress {
    int score = 0;
    int stage = 0;
    // The trophies won on each tab.
    int easy = 0;
    int normal = 0;
    int hard = 0;
    // One number for each 9x9 level, separated by blanks.
    std::string completed;
    std::string bestTimes;
    std::string averageTimes;
};

/// An account as the server hands it over.
struct Account {
    std::string token;
    /// Base64.
    std::string name;
    /// The head picture's index as decimal text.
    std::string head;
    Progress progress;
};

/// Why a name or a login was not accepted, as the key of the text that says so.
struct Refusal {
    std::string_view textKey;
};

PostRequest loginRequest(const Credentials& credentials, const Progress& progress);
PostRequest registrationRequest(const Credentials& credentials, const RegInforItem& choices,
                                const Progress& progress);
/// An account only when the reply holds all of one.
std::variant<Account, Refusal> parseAccountReply(const HttpReply& reply, LoginSceneType form);

/// Asks whether the name is free. Already escaped.
std::string nameCheckAction(std::string_view name);
/// None when the name is free, and when no answer came: the check is only a courtesy.
std::optional<Refusal> parseNameCheck(const HttpReply& reply);

std::string updateHeadAction(int head, std::string_view token);

} // namespace sudoku
