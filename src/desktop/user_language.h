#pragma once

#include <functional>
#include <string>

namespace sudoku {

struct UserLanguage {
    /// "de", "zh", "nb", ...
    std::string code = "en";
    /// The code, except for Chinese: "zh-cn" in simplified characters, "zh-tw" in traditional ones.
    std::string name = "en";
};

/// From a locale name such as "pt_BR.UTF-8" or "zh-Hant".
UserLanguage languageOfLocale(std::string_view locale);

/// From the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set; `variable` gives null for one that
/// is not.
UserLanguage languageOfEnvironment(const std::function<const char*(const char*)>& variable);

} // namespace sudoku
