#pragma once

#include "services/theme/color_def.h"
#include "stages/progress/ladder.h"

namespace sudoku {

/// How a stage, a trophy or a pack's puzzle is shown in each of its states.
struct StepLooks {
    struct Look {
        /// Null where the picture is not the same for all.
        const char* picture = nullptr;
        ColorGetter textColor = nullptr;
    };

    Look done;
    Look current;
    Look locked;

    constexpr const Look& operator[](StepState state) const {
        if (state == StepState::Current)
            return current;
        return state == StepState::Done ? done : locked;
    }
};

} // namespace sudoku
