#pragma once

#include <functional>
#include <string>

namespace sudoku {

/// One row of the settings page: a switch for a setting, or an action that opens another page.
struct SettingItem {
    std::string title;
    /// Empty for a row without one.
    std::string description = {};
    /// A switch's setting, and what a change of it posts, if anything.
    const char* key = nullptr;
    const char* notification = nullptr;
    std::function<void()> action = {};

    bool isSwitch() const { return key != nullptr; }
};

} // namespace sudoku
