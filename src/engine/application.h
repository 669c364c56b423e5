#pragma once

namespace sudoku {

/// The game as the runtime sees it. The runtime destroys it at shutdown, after the last scene.
class Application {
public:
    virtual ~Application() = default;

    /// Pushes the first scene. The visible size is already fixed.
    virtual void onLaunch() = 0;
    /// Frames, actions and schedules stop by themselves until the game is in the foreground again.
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

    // The host calls these three from any thread.
    virtual void setReward() {}
    virtual void rewardAdsReady() {}
    virtual void rewardAdsNotReady() {}
};

} // namespace sudoku
