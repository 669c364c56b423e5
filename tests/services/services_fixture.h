#pragma once

#include "app/service_lifecycle.h"
#include "driver/empty_application.h"
#include "engine/data/files.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"

#include <gmock/gmock.h>

namespace sudoku {

/// Shows an empty scene and starts nothing, so that a test meets only the services that it uses.
class BareApplication : public EmptyApplication {
public:
    ~BareApplication() override { releaseServices(); }
};

/// A running engine with a fresh data folder and a network that holds every request until it is answered.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        game_.http().hold("");
        game_.launch();
    }

    ~ServicesTest() override { files::setWriteGate(nullptr); }

    void restart() { game_.quit().launch(); }

    /// Answers the oldest open request.
    void answer(int status, const std::string& body) {
        ASSERT_TRUE(game_.http().answer("", status, body)) << "no request is waiting";
        game_.frame();
    }

    std::vector<HttpRequest> requests() const { return game_.http().requests(); }

    /// Counts the notification from now on, for as long as the current scene lives.
    static std::shared_ptr<const int> counterOf(const char* notification) {
        const auto count = std::make_shared<int>(0);
        runtime().scenes().running()->observe(notification, [count] { ++*count; });
        return count;
    }

    Driver game_{{.application = [] { return std::make_unique<BareApplication>(); }}};
};

} // namespace sudoku
