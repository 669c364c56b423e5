#include "desktop/mixer_sound.h"

#include "engine/data/log.h"

#include <SDL.h>

namespace sudoku {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int everyChannel = -1;

} // namespace

void MixerSound::open() {
    const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    device_ = isOpen ? Device::Open : Device::Absent;
    if (!isOpen)
        logLine(LogLevel::Debug, "sound", std::string("playing silently: ") + SDL_GetError());
}

void MixerSound::close() {
    effects_.clear();
    if (device_ == Device::Open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    device_ = Device::Untried;
}

Mix_Chunk* MixerSound::effectAt(const std::string& path) {
    if (device_ == Device::Untried)
        open();
    if (device_ != Device::Open)
        return nullptr;
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew)
        entry->second.reset(Mix_LoadWAV((resourceFolder_ + path).c_str()));
    return entry->second.get();
}

void MixerSound::play(const std::string& path) {
    if (Mix_Chunk* effect = effectAt(path))
        Mix_PlayChannel(everyChannel, effect, 0);
}

void MixerSound::pauseAll() {
    if (device_ == Device::Open)
        Mix_Pause(everyChannel);
}

void MixerSound::resumeAll() {
    if (device_ == Device::Open)
        Mix_Resume(everyChannel);
}

} // namespace sudoku
