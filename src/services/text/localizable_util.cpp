#include "services/text/localizable_util.h"

#include "engine/data/log.h"
#include "engine/data/text.h"
#include "engine/runtime.h"

namespace sudoku {
namespace {

/// What stands between the first and the last character that is not white space; none for a blank text.
std::optional<std::string> unquoted(const std::string& text) {
    constexpr const char* whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    const std::size_t last = text.find_last_not_of(whiteSpace);
    if (first == std::string::npos)
        return std::nullopt;
    return first == last ? std::string() : text.substr(first + 1, last - first - 1);
}

} // namespace

TextTable parseTextTable(std::string_view file) {
    TextTable table;
    for (const std::string& entry : splitText(file, ";")) {
        const std::vector<std::string> sides = splitText(entry, "=");
        if (sides.size() != 2)
            continue;
        const auto key = unquoted(sides[0]);
        const auto value = unquoted(sides[1]);
        if (key && value)
            table[*key] = *value;
    }
    return table;
}

void LocalizableUtil::updateWithLanguage(Language language) {
    table_ = parseTextTable(runtime().readResource(textsResourceOf(language)).value_or(""));
}

std::string LocalizableUtil::getStringForKey(std::string_view key) {
    // A missing key is entered with an empty text, so that it is reported only once.
    const auto [entry, wasMissing] = table_.try_emplace(std::string(key));
    if (wasMissing)
        logLine(LogLevel::Error, "resources", "missing text: " + entry->first);
    return entry->second;
}

std::string getLocalString(std::string_view key) {
    return LocalizableUtil::getInstance()->getStringForKey(key);
}

std::string getGameLevelStrBy(GameLevelType level) {
    const LevelInfo& info = levelInfo(level);
    return getLocalString(info.nameKey) + std::string(info.nameSuffix);
}

} // namespace sudoku
