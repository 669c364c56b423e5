#pragma once

#include <string>
#include <string_view>

namespace sudoku {

/// The languages that the game has texts for.
enum class Language {
    SimplifiedChinese,
    TraditionalChinese,
    English,
    French,
    Italian,
    German,
    Spanish,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Dutch,
    Czech,
    Finnish,
    Swedish,
    Danish,
    Norwegian,
    Turkish,
};

inline constexpr int languageCount = 19;

/// `deviceCode` is the two-letter code of the device's language; `hostName` is the host's own name for it,
/// such as "cs" or "zh-HK".
Language chooseLanguage(std::string_view deviceCode, std::string_view hostName);

/// The resource that holds the language's texts; the English one for a value that is no language.
std::string textsResourceOf(Language language);

} // namespace sudoku
