#include "desktop/mixer_sound.h"

#include "engine/data/log.h"

#include <SDL.h>
#include <dlfcn.h>

namespace sudoku {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int everyChannel = -1;

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

// Without a sound card ALSA writes a screenful of complaints to the terminal, where the player would take
// them for a fault of the game; SDL's reason, in the debug log, says enough. SDL loads ALSA itself, later.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (const auto setHandler =
            alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        setHandler(ignoreAlsa);
}

} // namespace

void MixerSound::open() {
    quietenAlsa();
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
