#include "desktop/mixer_sound.h"

#include "desktop/loaded_library.h"
#include "engine/data/log.h"

#include <SDL.h>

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

/// The functions of SDL_mixer that the game calls.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_FreeChunk) freeChunk;

    static std::optional<Mixer> open() {
        const LoadedLibrary library("libSDL2_mixer-2.0.so.0");
        if (!library.isOpen())
            return std::nullopt;
        const auto find = [&library](auto& function, const char* name) {
            return library.find(function, name);
        };
        Mixer mixer{};
        const bool isWhole =
            find(mixer.openAudio, "Mix_OpenAudio") && find(mixer.querySpec, "Mix_QuerySpec") &&
            find(mixer.closeAudio, "Mix_CloseAudio") && find(mixer.quit, "Mix_Quit") &&
            find(mixer.playing, "Mix_Playing") && find(mixer.loadWavRw, "Mix_LoadWAV_RW") &&
            find(mixer.playChannelTimed, "Mix_PlayChannelTimed") && find(mixer.pause, "Mix_Pause") &&
            find(mixer.resume, "Mix_Resume") && find(mixer.freeChunk, "Mix_FreeChunk");
        return isWhole ? std::optional(mixer) : std::nullopt;
    }
};

/// Null without the library. A second thread that asks while the first opens it waits for that.
const Mixer* mixer() {
    static const std::optional<Mixer> library = Mixer::open();
    return library ? &*library : nullptr;
}

} // namespace

void freeChunk(Mix_Chunk* chunk) {
    mixer()->freeChunk(chunk);
}

void MixerSound::openLibrarySoon() {
    if (!opener_.joinable())
        opener_ = std::jthread([] { mixer(); });
}

void MixerSound::open() {
    quietenAlsa();
    const Mixer* const library = mixer();
    // SDL's audio drivers run threads of their own while they are set up, as ALSA's, which looks for new
    // devices ten times a second: they are set up only while the device is open.
    const bool isSetUp = library && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool isOpen = isSetUp && library->openAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    device_ = isOpen ? Device::Open : Device::Absent;
    if (!isOpen) {
        logLine(LogLevel::Debug, "sound", std::string("playing silently: ") + SDL_GetError());
        if (isSetUp)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    std::array<int, 3> format{};
    Uint16 sampleFormat = 0;
    library->querySpec(&format[0], &sampleFormat, &format[2]);
    format[1] = sampleFormat;
    // Effects are converted for the device as it was; one that opens otherwise needs them afresh.
    if (std::exchange(format_, format) != format)
        effects_.clear();
    lastSound_ = now_();
}

void MixerSound::close() {
    effects_.clear();
    format_.reset();
    if (device_ == Device::Open) {
        mixer()->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (device_ == Device::Open || device_ == Device::Resting)
        mixer()->quit();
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
    if (mixer()->playing(everyChannel) > 0) {
        lastSound_ = now_();
        return;
    }
    mixer()->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = Device::Resting;
}

Mix_Chunk* MixerSound::effectAt(const std::string& path) {
    if (device_ == Device::Untried || device_ == Device::Resting)
        open();
    if (device_ != Device::Open)
        return nullptr;
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew)
        entry->second.reset(mixer()->loadWavRw(SDL_RWFromFile((resourceFolder_ + path).c_str(), "rb"), 1));
    return entry->second.get();
}

void MixerSound::play(const std::string& path) {
    if (Mix_Chunk* effect = effectAt(path)) {
        mixer()->playChannelTimed(everyChannel, effect, 0, -1);
        lastSound_ = now_();
    }
}

void MixerSound::pauseAll() {
    if (device_ == Device::Open)
        mixer()->pause(everyChannel);
}

void MixerSound::resumeAll() {
    if (device_ == Device::Open)
        mixer()->resume(everyChannel);
}

} // namespace sudoku
