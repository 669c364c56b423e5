/*
 * Maps what the device reports to one of the game's languages, and a language to the resource with
 * its texts. The choice walks a table of rules from the top. The resource name is looked up by the
 * enum's value, so `fileNames` has to keep the order of `Language`.
 */
#include "services/text/language.h"

#include "services/utility.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sudoku {
namespace {

using enum Language;

// Both fields have to match. The "zh" rules with a host name must stand before the one without,
// which would otherwise take their cases: "zh-hk" gives traditional Chinese, an unlisted "zh-xx"
// falls through to English.
struct Rule {
    // None matches everything.
    std::optional<std::string_view> deviceCode;
    // Has to be in lower case, as the name it is compared with is. An empty text matches only an
    // empty name, unlike none.
    std::optional<std::string_view> hostName;
    Language language;
};

// The first rule that matches holds.
constexpr Rule rules[] = {
    {"zh", "", TraditionalChinese},      {"zh", "zh-hk", TraditionalChinese},
    {"zh", "zh-mo", TraditionalChinese}, {"zh", "zh-tw", TraditionalChinese},
    {"zh", "zh-cn", SimplifiedChinese},  {"zh", "zh-sg", SimplifiedChinese},
    {"zh", std::nullopt, English},       {"fr", std::nullopt, French},
    {"it", std::nullopt, Italian},       {"de", std::nullopt, German},
    {"es", std::nullopt, Spanish},       {"nl", std::nullopt, Dutch},
    {"ru", std::nullopt, Russian},       {"ko", std::nullopt, Korean},
    {"ja", std::nullopt, Japanese},      {"pt", std::nullopt, Portuguese},
    {"nb", std::nullopt, Norwegian},     {"pl", std::nullopt, Polish},
    {"tr", std::nullopt, Turkish},       {"hu", std::nullopt, English},
    {"ar", std::nullopt, English},       {"uk", std::nullopt, English},
    {"ro", std::nullopt, English},       {"bg", std::nullopt, English},
    {std::nullopt, "cs", Czech},         {std::nullopt, "fi", Finnish},
    {std::nullopt, "sv", Swedish},       {std::nullopt, "da", Danish},
};

// "tr" is traditional Chinese; Turkish is "tr1".
constexpr std::array<const char*, languageCount> fileNames{"sc", "tr", "en", "fr", "it", "de", "es",
                                                           "jp", "kr", "pl", "pt", "ru", "nl", "cs",
                                                           "fi", "sv", "da", "nb", "tr1"};

} // namespace

Language chooseLanguage(std::string_view deviceCode, std::string_view hostName) {
    const std::string name = Utility::lowerCased(hostName);
    const auto* rule = std::ranges::find_if(rules, [&](const Rule& candidate) {
        // An absent field is replaced by the very value it is compared with, so it matches. With
        // the name "cs" and a code that no earlier rule has, the Czech rule holds.
        return candidate.deviceCode.value_or(deviceCode) == deviceCode &&
               candidate.hostName.value_or(name) == name;
    });
    return rule == std::end(rules) ? English : rule->language;
}

std::string textsResourceOf(Language language) {
    // Checked before the look-up, since a number cast to Language could lie outside the array.
    // Turkish, the last value, is 18 and gives "localizable/tr1.string".
    const bool known = language >= SimplifiedChinese && language <= Turkish;
    return std::string("localizable/") + fileNames[static_cast<std::size_t>(known ? language : English)] +
           ".string";
}

} // namespace sudoku
