#pragma once

#include "desktop/owned.h"
#include "engine/platform/platform.h"

#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace sudoku {

/// Sound through SDL_mixer. The device is opened for the first effect; without one, all is silent. An open
/// device keeps a thread awake for every few milliseconds of sound, silent or not, so after a spell of
/// silence the device is let go, and the next effect opens it again. The library itself and the dozen that
/// it brings are opened only when asked, so that they do not hold up the first frame.
void freeChunk(Mix_Chunk* chunk);

class MixerSound : public SoundPlayer {
public:
    /// Times are in seconds on a steady clock, as the main loop reads it.
    MixerSound(std::string resourceFolder, std::function<double()> now)
        : resourceFolder_(std::move(resourceFolder)), now_(std::move(now)) {}
    ~MixerSound() override { close(); }

    /// Opens the library on a thread of its own; an effect asked for meanwhile waits for it.
    void openLibrarySoon();

    void preload(const std::string& path) override { effectAt(path); }
    void play(const std::string& path) override;
    void pauseAll() override;
    void resumeAll() override;
    void shutDown() override { close(); }

    bool isDeviceOpen() const { return device_ == Device::Open; }
    /// How long until rest() lets the device go; none while it is closed.
    std::optional<double> secondsUntilRest() const;
    /// Lets the device go when it has been silent long enough; the effects stay loaded.
    void rest();

private:
    enum class Device { Untried, Open, Resting, Absent };

    Mix_Chunk* effectAt(const std::string& path);
    void open();
    void close();

    std::string resourceFolder_;
    std::function<double()> now_;
    Device device_ = Device::Untried;
    /// What the effects were converted to.
    std::optional<std::array<int, 3>> format_;
    double lastSound_ = 0;
    std::map<std::string, Owned<Mix_Chunk, freeChunk>> effects_;
    std::jthread opener_;
};

} // namespace sudoku
