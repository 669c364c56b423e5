#pragma once

#include "services/single_instance.h"
#include "services/text/language.h"

namespace sudoku {

/// What holds for one run of the game. Creating it chooses the language and loads its texts.
class AppParam : public SingleInstance<AppParam> {
public:
    AppParam();

    Language getLang() const { return language_; }

    bool showsDeveloperPanel() const { return developerPanel_; }
    void toggleDeveloperPanel() { developerPanel_ = !developerPanel_; }

private:
    Language language_;
    bool developerPanel_ = false;
};

} // namespace sudoku
