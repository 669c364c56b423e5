/*
 * Plays the effects according to a cached copy of the sound setting, which is read at construction
 * and again on each change notification, so that `playSound` needs no lookup of the setting.
 */
#include "services/audio_helper.h"

#include "engine/runtime.h"
#include "services/notifications.h"
#include "services/storage/setting_factory.h"

namespace sudoku {
namespace {

void loadResource() {
    for (const char* name : {"select", "btn", "erase", "hint", "input", "invalid", "win"})
        runtime().sound().preload(AudioHelper::getSoundPath(name));
}

} // namespace

AudioHelper::AudioHelper()
    : settingObserver_(runtime().notifications().observe(
          KNotficationChangedSoundEffect, [this](const std::any&) { AudioSettingChanged(); })) {
    // The observer reports only later changes, so the starting value is read here.
    AudioSettingChanged();
}

AudioHelper::~AudioHelper() {
    runtime().sound().shutDown();
}

std::string AudioHelper::getSoundPath(std::string_view name) {
    return "sound/" + std::string(name) + ".mp3";
}

void AudioHelper::playSound(std::string_view name) const {
    if (enabled_)
        runtime().sound().play(getSoundPath(name));
}

void AudioHelper::AudioSettingChanged() {
    enabled_ = isSettingOn(KSettingSoundEffectEnable);
    // The exchange runs only when sound is on, so a start with sound off leaves the preloading for
    // later.
    if (enabled_ && !std::exchange(preloaded_, true))
        loadResource();
}

void playSdSoundFile(std::string_view name) {
    AudioHelper::sharedInstance()->playSound(name);
}

} // namespace sudoku
