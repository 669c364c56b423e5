#pragma once

#include "engine/data/files.h"
#include "services/text/localizable_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace sudoku {

inline std::string builtResource(const std::string& name) {
    return files::executableFolder() + "/../share/sudoku/" + name;
}

/// A test that runs once for each language, with that language's table as the game reads it.
class EachLanguage : public testing::TestWithParam<int> {
protected:
    static std::string fileOf(Language language) {
        return files::read(builtResource(textsResourceOf(language))).value_or("");
    }

    const std::string& text(const std::string& key) const { return table.at(key); }

    const Language language = static_cast<Language>(GetParam());
    const std::string file = fileOf(language);
    const TextTable table = parseTextTable(file);
};

inline std::string nameOfTable(const testing::TestParamInfo<int>& language) {
    return std::filesystem::path(textsResourceOf(static_cast<Language>(language.param))).stem();
}

} // namespace sudoku
