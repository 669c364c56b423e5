/*
 * Reduces a locale name to a language code and a name that also tells the two Chinese scripts
 * apart. The environment's variables are tried in order, and the first that yields a locale
 * decides alone, even if it means the default, English.
 */
#include "desktop/user_language.h"

#include "engine/data/text.h"

#include <algorithm>
#include <cctype>

namespace sudoku {

UserLanguage languageOfLocale(std::string_view locale) {
    std::string lowered(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::vector<std::string> pieces = splitText(lowered, "_-");
    const auto has = [&](const char* piece) { return std::ranges::count(pieces, piece) > 0; };
    if (pieces.empty() || pieces[0] == "c" || pieces[0] == "posix")
        return {};
    // Both Nynorsk and the older general code for Norwegian are served by Bokmål.
    if (pieces[0] == "no" || pieces[0] == "nn")
        return {"nb", "nb"};
    if (pieces[0] != "zh")
        return {pieces[0], pieces[0]};
    // An explicit script outranks the region: "zh_HK" gives zh-tw, but "zh-Hans-HK" gives zh-cn.
    const bool isTraditional = !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
    return {"zh", isTraditional ? "zh-tw" : "zh-cn"};
}

UserLanguage languageOfEnvironment(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // LANGUAGE may list several, the most wanted first.
        if (const auto locales = splitText(value ? value : "", ":"); !locales.empty())
            return languageOfLocale(locales.front());
    }
    return {};
}

} // namespace sudoku
