/*
 * Answers what the game asks of its platform from the window, SDL's clipboard, the build's version
 * and the language found at start.
 */
#pragma once

#include "build_settings.h"
#include "desktop/user_language.h"
#include "desktop/window.h"
#include "engine/platform/host.h"

namespace sudoku {

/// What a desktop has to offer the game: no ads and no store.
class DesktopHost : public Host {
public:
    DesktopHost(Window& window, UserLanguage language) : window_(window), language_(std::move(language)) {}

    // A real zero and not an empty optional: no advert takes up room.
    std::optional<int> getAdvPixelHeight() override { return 0; }
    void moveAppToBackground() override { window_.minimise(); }
    void copyString(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    std::optional<std::string> getAppVersionName() override { return std::string(build::version); }
    std::string languageCode() override { return language_.code; }
    std::optional<std::string> getLanguageName() override { return language_.name; }

private:
    // Not owned: the window must outlive this host.
    Window& window_;
    UserLanguage language_;
};

} // namespace sudoku
