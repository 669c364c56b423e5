#pragma once

#include "driver/driver.h"
#include "services/storage/setting_factory.h"
#include "services/stored_keys.h"
#include "ui/scene_base.h"

#include <gmock/gmock.h>

namespace sudoku {

using testing::ElementsAre;
using testing::IsEmpty;

/// A bare page that opens its protected operations to the tests.
class TestPage : public SceneBase2 {
public:
    using SceneBase2::addHeader;
    using SceneBase2::SceneBase2;
};

/// The running game with one TestPage at the root, and a record of the calls that a test's widgets make.
struct Kit : Driver {
    explicit Kit(float visibleWidth = designWidth) : Driver({.visibleWidth = visibleWidth}) {
        show([] { return makePageScene<TestPage>(); });
        page = find<TestPage>();
    }

    TestPage* openPage(SceneSwitchType type = SceneSwitchType::MoveInFromLeft) {
        pushPage(makePageScene<TestPage>(type));
        finishTransition();
        return find<TestPage>();
    }

    std::function<void()> noting(const std::string& call) {
        return [this, call] { calls.push_back(call); };
    }

    /// Where the text is drawn; throws when it is not.
    Rect textFrame(std::string_view text) const { return screen().findText(text).value().frame; }

    TestPage* page = nullptr;
    std::vector<std::string> calls;
};

inline void chooseTheme(AppTheme theme) {
    SettingFactory::getInstance()->setValueForKey(KSettingAppThemeKey, static_cast<int>(theme));
}

inline std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int done = 0; done < times; ++done)
        result += text;
    return result;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

MATCHER_P(LiesInside, outer, "lies inside " + testing::PrintToString(outer)) {
    constexpr float rounding = 1;
    return arg.left() >= outer.left() - rounding && arg.right() <= outer.right() + rounding &&
           arg.bottom() >= outer.bottom() - rounding && arg.top() <= outer.top() + rounding;
}

} // namespace sudoku
