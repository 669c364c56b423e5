#pragma once

#include "engine/widgets/table_view.h"
#include "pages/settings/setting_item.h"
#include "ui/scene_base.h"

namespace sudoku {

/// The settings page: ten switches, then the ways to the feedback form and the about page. A switch is stored
/// and announced at once. Only the error limit is announced on leaving, and only if it then stands otherwise
/// than it did, so that trying the switch does not disturb the game in play.
class SettingScene : public SceneBase2, private TableSource {
public:
    SettingScene();

    static Ref<Scene> createScene() { return makePageScene<SettingScene>(); }

    void goback() override;

private:
    void initItems();

    int rowCount() const override { return static_cast<int>(items_.size()); }
    float rowHeight(int index) const override;
    Ref<Node> createRow() override;
    void fillRow(Node& row, int index) override;
    void rowTouched(Node& row, int index) override;

    /// In the table's order: the lowest row first.
    std::vector<SettingItem> items_;
    bool hadErrorLimit_;
};

} // namespace sudoku
