#pragma once

#include "engine/core/subscription.h"
#include "services/single_instance.h"

#include <string>
#include <string_view>

namespace sudoku {

/// Plays the sound effects while the sound setting is on, and preloads them the first time it is.
class AudioHelper : public SingleInstance<AudioHelper> {
public:
    AudioHelper();
    ~AudioHelper();

    static AudioHelper* sharedInstance() { return getInstance(); }
    static void releaseShareInstance() { releaseInstance(); }
    static std::string getSoundPath(std::string_view name);

    void playSound(std::string_view name) const;

private:
    void AudioSettingChanged();

    bool preloaded_ = false;
    bool enabled_ = false;
    Subscription settingObserver_;
};

/// The effects are "select", "btn", "erase", "hint", "input", "invalid" and "win".
void playSdSoundFile(std::string_view name);

} // namespace sudoku
