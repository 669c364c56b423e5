#pragma once

#include "engine/data/files.h"

#include <optional>

namespace sudoku {

/// While it lives, a write that fails is told in a toast on whatever page shows: the player's progress could
/// not be saved, and why. A full disk fails every save, so the toast comes at most once a minute. The game
/// goes on, and each file is written whole the next time, which makes up for the saves that failed.
class SaveFailureNotice {
public:
    static constexpr double quietSeconds = 60;

    SaveFailureNotice();
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    /// The localisation key of what the player is told.
    static const char* textKey(files::WriteProblem problem);

private:
    void tell(files::WriteProblem problem);

    std::optional<double> toldAt_;
};

} // namespace sudoku
