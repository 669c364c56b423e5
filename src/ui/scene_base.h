#pragma once

#include "services/theme/app_theme.h"
#include "ui/navigation.h"
#include "ui/themed.h"

namespace sudoku {

class HeaderLayer;

/// How the page below comes back when a page leaves.
enum class SceneSwitchType { Fade, MoveInFromLeft, MoveInFromTop, None };

/// The base of every page: a background, the back key, the ways to leave, a guard against opening two pages
/// with a double tap, and catching up with a theme that was chosen while the page was covered.
class SceneBase2 : public Layer {
public:
    explicit SceneBase2(SceneSwitchType switchType = SceneSwitchType::MoveInFromLeft);

    /// What the header's back button and the back key do: click and leave.
    virtual void goback();
    /// Clicks and leaves `levels` pages at once.
    void gobackByLevel(int levels);
    /// Leaves without a sound. Leaving the root ends the game.
    void internalgoback();
    /// Does nothing unless `levels` pages lie below this one.
    void internalgoback(int levels);

    /// Closes a dialog if there is one, else goes back.
    bool onBackKey() override;

    /// Pushes the scene that `create` makes, unless this page has already done so since it last came on
    /// stage. Tells whether it did.
    bool pushPageOnce(const std::function<Ref<Scene>()>& create,
                      Transition transition = transitions::slideIn);

    /// How high the page's own buttons reach from its foot, where a notice across the foot must not lie.
    virtual float footButtonsTop() const { return 0; }

protected:
    /// Overrides call this first.
    void onEnter() override;

    /// Adds a header along the top edge whose back button calls goback.
    HeaderLayer* addHeader(std::string_view title);
    /// Removes the topmost child tagged KDialogTag without telling it or its delegate; false without one.
    bool removeTaggedDialog();
    ThemedColorLayer* backColorLayer() const { return backColorLayer_; }

    /// Calls didAppThemeChanged if the theme is another than the page shows. Runs on every entry.
    void followTheme();
    /// Reloads every Themed node of the page. Override it for what is not built from those.
    virtual void didAppThemeChanged() { applyTheme(*this); }

private:
    SceneSwitchType switchType_;
    ThemedColorLayer* backColorLayer_;
    AppTheme shownTheme_;
    bool isEntered_ = false;
};

} // namespace sudoku
