/*
 * Presses a number key through the driver and checks what it tells its delegate, which is the
 * fixture itself: each call becomes a word in a list that the tests take and compare. Whether a
 * long press differs from a tap depends on a setting shared by the whole process.
 */
#include "board/number_button.h"
#include "driver/driver.h"
#include "services/storage/setting_factory.h"
#include "services/theme/color_def.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NumberKey : public testing::Test, public NumberButtonDelegate {
protected:
    // The setting outlives a test, and the first test leaves it at 0, so it is set anew for each.
    NumberKey() {
        key->setPosition(place);
        SettingFactory::instance()->setValueForKey(KSettingNumberInputFirst, 1);
    }

    void buttonTouchBegan() override { heard_.emplace_back("began"); }
    void buttonTouchEnd(int number, bool longPressed) override {
        heard_.push_back((longPressed ? "released " : "tapped ") + std::to_string(number));
    }
    void buttonLongPressTrig(int number) override { heard_.push_back("held " + std::to_string(number)); }

    // Empties the list, so that each expectation sees only what came since the one before.
    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

    static constexpr Point place{500, 500};
    Driver driver;
    // The key is added to a page of the driver's, so driver has to be declared first.
    NumberButton* key = driver.showBlankPage()->add<NumberButton>(7, Size(128, 180), NumberButtonType::Normal,
                                                                  "7", this, true, true);

private:
    std::vector<std::string> heard_;
};

TEST_F(NumberKey, TellsALongPressFromATapWhileNumberFirstInputIsOn) {
    driver.longPress(place, 0.5s).longPress(place, 0.2s).wait(1s);
    EXPECT_THAT(takeHeard(), ElementsAre("began", "held 7", "released 7", "began", "tapped 7"));

    // The key is 128 wide, so 400 to the right is well outside it: the touch has begun but ends as
    // neither tap nor release.
    driver.drag(place, place + Point(400, 0), 0.1s).wait(1s);
    EXPECT_THAT(takeHeard(), ElementsAre("began"));

    SettingFactory::instance()->setValueForKey(KSettingNumberInputFirst, 0);
    driver.longPress(place, 0.5s);
    // With the setting off, even half a second is a plain tap, with no "began" before it.
    EXPECT_THAT(takeHeard(), ElementsAre("tapped 7"));
}

TEST_F(NumberKey, IsSilentWhileHiddenAndComesBackInItsPresentState) {
    key->updateLabelWithType(NumberButtonType::Hidden);
    // Set while the key is hidden, the state must show in the label's colour once it is visible
    // again.
    key->setButtonState(NumberButtonLongPressState::Disabled);
    driver.longPress(place);
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_FALSE(driver.showsText("7"));

    key->updateLabelWithType(NumberButtonType::Note);
    EXPECT_EQ(driver.screen().findText("7").value().color, ColorDef::getNumberBarDisableGray());
}

} // namespace
} // namespace sudoku
