#pragma once

#include "services/levels.h"
#include "services/single_instance.h"
#include "services/text/format.h"
#include "services/text/language.h"

#include <map>
#include <string>
#include <string_view>

namespace sudoku {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads entries of the form `"key" = "value";`. Nothing is unescaped, so neither side can hold ";" or "=".
/// Malformed entries are passed over, and the last entry of a key wins.
TextTable parseTextTable(std::string_view file);

/// The texts of the player's language. AppParam loads them at start-up.
class LocalizableUtil : public SingleInstance<LocalizableUtil> {
public:
    void updateWithLanguage(Language language);
    /// Empty for a missing key, which is logged the first time it is asked for.
    std::string getStringForKey(std::string_view key);

private:
    TextTable table_;
};

std::string getLocalString(std::string_view key);

/// The key's text with its "%d" and "%s" filled in; see formatText.
template <typename... Arguments>
std::string formatLocalString(std::string_view key, const Arguments&... arguments) {
    return formatText(getLocalString(key), {FormatArgument(arguments)...});
}

/// The level's localised name; that of the expert level for a value that is no level.
std::string getGameLevelStrBy(GameLevelType level);

} // namespace sudoku
