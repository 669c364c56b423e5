#include "desktop/mixer_sound.h"

#include "engine/data/log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <utility>

namespace sudoku {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int everyChannel = -1;
/// Long enough that a player between moves keeps the device, since opening it delays the first effect.
constexpr double silenceBeforeRest = 10;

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
    if (!isOpen) {
        logLine(LogLevel::Debug, "sound", std::string("playing silently: ") + SDL_GetError());
        return;
    }
    std::array<int, 3> format{};
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&format[0], &sampleFormat, &format[2]);
    format[1] = sampleFormat;
    // Effects are converted for the device as it was; one that opens otherwise needs them afresh.
    if (std::exchange(format_, format) != format)
        effects_.clear();
    lastSound_ = now_();
}

void MixerSound::close() {
    effects_.clear();
    format_.reset();
    if (device_ == Device::Open)
        Mix_CloseAudio();
    if (device_ == Device::Open || device_ == Device::Resting)
        Mix_Quit();
    device_ = Device::Untried;
}

std::optional<double> MixerSound::secondsUntilRest() const {
    if (device_ != Device::Open)
        return std::nullopt;
    return std::max(lastSound_ + silenceBeforeRest - now_(), 0.0);
}

void MixerSound::rest() {
    if (secondsUntilRest() != 0.0)
        return;
    if (Mix_Playing(everyChannel) > 0) {
        lastSound_ = now_();
        return;
    }
    Mix_CloseAudio();
    device_ = Device::Resting;
}

Mix_Chunk* MixerSound::effectAt(const std::string& path) {
    if (device_ == Device::Untried || device_ == Device::Resting)
        open();
    if (device_ != Device::Open)
        return nullptr;
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew)
        entry->second.reset(Mix_LoadWAV((resourceFolder_ + path).c_str()));
    return entry->second.get();
}

void MixerSound::play(const std::string& path) {
    if (Mix_Chunk* effect = effectAt(path)) {
        Mix_PlayChannel(everyChannel, effect, 0);
        lastSound_ = now_();
    }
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
