#pragma once

#include "desktop/owned.h"
#include "engine/platform/platform.h"

#include <SDL_mixer.h>

#include <map>

namespace sudoku {

/// Sound through SDL_mixer. The device is opened for the first effect; without one, all is silent.
class MixerSound : public SoundPlayer {
public:
    explicit MixerSound(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {}
    ~MixerSound() override { close(); }

    void preload(const std::string& path) override { effectAt(path); }
    void play(const std::string& path) override;
    void pauseAll() override;
    void resumeAll() override;
    void shutDown() override { close(); }

private:
    enum class Device { Untried, Open, Absent };

    Mix_Chunk* effectAt(const std::string& path);
    void open();
    void close();

    std::string resourceFolder_;
    Device device_ = Device::Untried;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

} // namespace sudoku
