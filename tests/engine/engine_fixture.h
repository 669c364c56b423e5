#pragma once

#include "driver/empty_application.h"

#include <gmock/gmock.h>

namespace sudoku {

using testing::ElementsAre;
using testing::IsEmpty;

/// An empty page on stage, and a diary for callbacks to write in.
class EngineTest : public testing::Test {
protected:
    std::function<void()> noting(const std::string& line) {
        return [this, line] { diary.push_back(line); };
    }

    std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
    Driver driver = EmptyApplication::launch();
    Node* page = runtime().scenes().running()->add<Layer>();
};

} // namespace sudoku
