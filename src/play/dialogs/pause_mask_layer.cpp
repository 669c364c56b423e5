/*
 * Puts a play button in the middle of the mask over a paused game; a tap first takes the mask away
 * and then calls back to resume.
 */
#include "play/dialogs/pause_mask_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/play_layer.h"
#include "services/theme/image_path.h"

namespace sudoku {

PauseMaskLayer::PauseMaskLayer(std::function<void()> onResume) {
    setTag(KPauseMaskTag);
    auto* playButton = add<Button>(getImagePathWidthName("play-big.png"));
    centerInParent(playButton);
    playButton->setTapCallback([this, onResume = std::move(onResume)] {
        removeFromParent();
        onResume();
    });
}

} // namespace sudoku
