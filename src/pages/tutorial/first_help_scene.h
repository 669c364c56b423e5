#pragma once

#include "ui/scene_base.h"

namespace sudoku {

/// The tutorial: five still pages, turned by swiping. On the first run it leads on to the main page; opened
/// from the help entry, it goes back.
class FirstHelpScene : public SceneBase2 {
public:
    explicit FirstHelpScene(bool isFirstRun);

    static Ref<Scene> createScene(bool isFirstRun) { return makePageScene<FirstHelpScene>(isFirstRun); }

    bool onBackKey() override;

private:
    void viewDidLoad();
    void addSkipButton();
    void addStartButton(Node& page, float y);
    void skipBtnClicked();

    bool isFirstRun_;
};

} // namespace sudoku
