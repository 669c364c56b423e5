#pragma once

#include "ui/scene_base.h"

#include <cstdint>

namespace sudoku {

class InforNotifyLayer;

/// The icon, the version, a few words about the game and the contact address. Five quick taps on the icon
/// show the developer panel, and five more remove it.
class AboutScene : public SceneBase2 {
public:
    AboutScene();

    static Ref<Scene> createScene() { return makePageScene<AboutScene>(); }

private:
    Node* addIcon(const Node& header);
    void addTexts(const Node& icon);
    void iconClicked();
    void toggleDeveloperPanel();
    void showToast(std::string_view text);

    InforNotifyLayer* toast_;
    Node* panel_ = nullptr;
    std::int64_t lastTapSecond_ = 0;
    int tapCount_ = 0;
};

} // namespace sudoku
