#pragma once

#include "driver/game.h"
#include "driver/online_helpers.h"
#include "engine/scene/scene_stack.h"
#include "services/stored_keys.h"
#include "ui/page_router.h"

#include <gmock/gmock.h>

namespace sudoku::online {

inline constexpr const char* failureKey = "REGISTER_SCENE_FAILURE";

/// A running game on a blank page, whose server is whatever the test scripts.
class OnlinePage : public testing::Test {
protected:
    OnlinePage() { game.showBlankPage(); }

    void openPage(const Ref<Scene>& scene) {
        open(game, [&] { return scene; });
    }
    /// Taps the text of a key, and waits for the page or the reply that this may bring.
    void press(std::string_view key) {
        tapKey(game, key);
        settle(game);
    }
    void chooseFromMenu(std::string_view key) {
        game.tapPicture("menu-btn.png").wait(0.3s);
        press(key);
    }
    bool shows(std::string_view key) const { return showsKey(game, key); }
    /// The queries of the requests so far for an action.
    std::vector<std::string> queries(const std::string& action) const {
        std::vector<std::string> found;
        for (const HttpRequest& request : game.http().requests(action))
            found.push_back(request.url.substr(request.url.find('?') + 1));
        return found;
    }

    Game game = Game::leftWith(Game::sample());
};

} // namespace sudoku::online
