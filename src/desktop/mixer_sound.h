#pragma once

#include "engine/platform/platform.h"

#include <SDL_mixer.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sudoku {

struct Mixer;

/// Sound through SDL_mixer. The library and the dozen that it brings are opened on a thread of their own,
/// so that they hold up neither the first frame nor an effect's frame; what is asked for meanwhile waits,
/// and is played once they are there. The device is opened for the first effect; without one, all is silent.
/// An open device keeps a thread awake for every few milliseconds of sound, silent or not, so after a spell
/// of silence the device is let go, and the library with it, as it is when it came and nothing played; the
/// next effect opens both again.
class MixerSound : public SoundPlayer {
public:
    /// Times are in seconds on a steady clock, as the main loop reads it. `wake`, called on the library's
    /// thread once it is open, has the main loop come round to update().
    MixerSound(std::string resourceFolder, std::function<double()> now, std::function<void()> wake = {});
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    ~MixerSound() override;

    /// Starts opening the library, unless it is open or opening.
    void openLibrarySoon();

    void preload(const std::string& path) override;
    void play(const std::string& path) override;
    void pauseAll() override;
    void resumeAll() override;
    void shutDown() override { close(); }

    bool isLibraryOpen() const { return library_ != nullptr; }
    bool isDeviceOpen() const { return device_ == Device::Open; }
    /// How long until update() lets the device and the library go; none while the library is closed.
    std::optional<double> secondsUntilRest() const;
    /// On each turn of the main loop: takes the library once it is open and plays what waited for it; lets
    /// the device and the library go when they have been silent long enough.
    void update();

private:
    enum class Device { Untried, Open, Absent };
    struct Waiting {
        std::string path;
        bool isPlayed = false;
    };

    Mix_Chunk* effectAt(const std::string& path);
    void open();
    void letGo();
    void close();

    std::string resourceFolder_;
    std::function<double()> now_;
    std::function<void()> wake_;
    std::unique_ptr<const Mixer> library_;
    std::future<std::unique_ptr<const Mixer>> opening_;
    std::jthread opener_;
    std::vector<Waiting> waiting_;
    Device device_ = Device::Untried;
    double lastSound_ = 0;
    /// Made with the library's functions, and freed with them before it goes.
    std::map<std::string, Mix_Chunk*> effects_;
};

} // namespace sudoku
