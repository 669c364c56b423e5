#include "desktop/mixer_sound.h"

#include "desktop/loaded_library.h"
#include "engine/data/log.h"

#include <SDL.h>

#include <chrono>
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

// The OpenMP runtime, which the MIDI synthesiser among SDL_mixer's libraries brings, sets itself up as it
// loads and never frees that; loaded again after each quiet spell, it would leak a little each time. It
// stays.
void keepOpenMpRuntime() {
    [[maybe_unused]] static void* const runtime =
        dlopen("libgomp.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

} // namespace

/// The functions of SDL_mixer that the game calls, and the library that they are in.
struct Mixer {
    LoadedLibrary library{"libSDL2_mixer-2.0.so.0", LoadedLibrary::Keeping::WhileOwned};
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;

    /// Null without the library.
    static std::unique_ptr<const Mixer> open() {
        keepOpenMpRuntime();
        auto mixer = std::make_unique<Mixer>();
        const auto find = [&mixer](auto& function, const char* name) {
            return mixer->library.find(function, name);
        };
        const bool isWhole =
            find(mixer->openAudio, "Mix_OpenAudio") && find(mixer->closeAudio, "Mix_CloseAudio") &&
            find(mixer->quit, "Mix_Quit") && find(mixer->playing, "Mix_Playing") &&
            find(mixer->loadWavRw, "Mix_LoadWAV_RW") &&
            find(mixer->playChannelTimed, "Mix_PlayChannelTimed") && find(mixer->pause, "Mix_Pause") &&
            find(mixer->resume, "Mix_Resume") && find(mixer->freeChunk, "Mix_FreeChunk");
        return isWhole ? std::move(mixer) : nullptr;
    }
};

MixerSound::MixerSound(std::string resourceFolder, std::function<double()> now, std::function<void()> wake)
    : resourceFolder_(std::move(resourceFolder)), now_(std::move(now)), wake_(std::move(wake)) {}

MixerSound::~MixerSound() {
    close();
}

void MixerSound::openLibrarySoon() {
    if (library_ || opening_.valid() || device_ == Device::Absent)
        return;
    std::promise<std::unique_ptr<const Mixer>> library;
    opening_ = library.get_future();
    // The library is there before the main loop wakes for it.
    opener_ = std::jthread([library = std::move(library), wake = wake_]() mutable {
        library.set_value(Mixer::open());
        if (wake)
            wake();
    });
}

void MixerSound::update() {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        library_ = opening_.get();
        lastSound_ = now_();
        if (!library_) {
            logLine(LogLevel::Debug, "sound", "playing silently: no SDL_mixer");
            device_ = Device::Absent;
        }
        for (const Waiting& effect : std::exchange(waiting_, {}))
            effect.isPlayed ? play(effect.path) : preload(effect.path);
    }
    if (secondsUntilRest() != 0.0)
        return;
    if (device_ == Device::Open && library_->playing(everyChannel) > 0) {
        lastSound_ = now_();
        return;
    }
    letGo();
}

void MixerSound::open() {
    quietenAlsa();
    // SDL's audio drivers run threads of their own while they are set up, as ALSA's, which looks for new
    // devices ten times a second: they are set up only while the device is open.
    const bool isSetUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool isOpen = isSetUp && library_->openAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (!isOpen) {
        logLine(LogLevel::Debug, "sound", std::string("playing silently: ") + SDL_GetError());
        if (isSetUp)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Nothing will play, so the library goes now.
        library_->quit();
        library_.reset();
        device_ = Device::Absent;
        return;
    }
    device_ = Device::Open;
    lastSound_ = now_();
}

void MixerSound::letGo() {
    if (!library_)
        return;
    for (const auto& [path, effect] : effects_)
        library_->freeChunk(effect);
    effects_.clear();
    if (device_ == Device::Open) {
        library_->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = Device::Untried;
    }
    library_->quit();
    library_.reset();
}

void MixerSound::close() {
    if (opening_.valid())
        library_ = opening_.get();
    waiting_.clear();
    letGo();
    device_ = Device::Untried;
}

std::optional<double> MixerSound::secondsUntilRest() const {
    if (!library_)
        return std::nullopt;
    return std::max(lastSound_ + silenceBeforeRest - now_(), 0.0);
}

Mix_Chunk* MixerSound::effectAt(const std::string& path) {
    if (device_ == Device::Untried)
        open();
    if (device_ != Device::Open)
        return nullptr;
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew)
        entry->second = library_->loadWavRw(SDL_RWFromFile((resourceFolder_ + path).c_str(), "rb"), 1);
    return entry->second;
}

void MixerSound::preload(const std::string& path) {
    if (library_)
        effectAt(path);
    else if (device_ != Device::Absent) {
        waiting_.push_back({path});
        openLibrarySoon();
    }
}

void MixerSound::play(const std::string& path) {
    if (!library_) {
        if (device_ != Device::Absent) {
            waiting_.push_back({path, true});
            openLibrarySoon();
        }
        return;
    }
    if (Mix_Chunk* effect = effectAt(path)) {
        library_->playChannelTimed(everyChannel, effect, 0, -1);
        lastSound_ = now_();
    }
}

void MixerSound::pauseAll() {
    // What waited would sound after the game has gone; it is still loaded for later.
    for (Waiting& effect : waiting_)
        effect.isPlayed = false;
    if (device_ == Device::Open)
        library_->pause(everyChannel);
}

void MixerSound::resumeAll() {
    if (device_ == Device::Open)
        library_->resume(everyChannel);
}

} // namespace sudoku
