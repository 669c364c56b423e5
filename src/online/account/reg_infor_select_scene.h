#pragma once

#include "engine/widgets/table_view.h"
#include "online/protocol/account_protocol.h"
#include "ui/scene_base.h"

#include <memory>

namespace sudoku {

enum class RegInforSelectType { Country, Gender, Age, Head };

/// The localised name of what is chosen.
std::string choiceTitle(RegInforSelectType type);

/// The page on which the player picks a country, a gender or an age range from a list, or a head picture from
/// a grid. A pick goes into the record that the page was given, and closes the page.
class RegInforSelectScene : public SceneBase2, private TableSource {
public:
    /// `notification`, unless empty, is posted after a head picture was picked.
    RegInforSelectScene(std::shared_ptr<RegInforItem> choices, RegInforSelectType type,
                        std::string notification);
    static Ref<Scene> createScene(std::shared_ptr<RegInforItem> choices, RegInforSelectType type,
                                  std::string notification = {}) {
        return makePageScene<RegInforSelectScene>(std::move(choices), type, std::move(notification));
    }

private:
    struct Entry {
        std::string name;
        /// What the server is told.
        int index;
    };

    static std::vector<Entry> entriesOf(RegInforSelectType type);
    void addHeadGrid();
    void iconBtnClicked(int head);

    const Entry& entryAt(int row) const { return entries_[rowCount() - 1 - row]; }
    int rowCount() const override { return static_cast<int>(entries_.size()); }
    float rowHeight(int index) const override;
    Ref<Node> createRow() override;
    void fillRow(Node& row, int index) override;
    void rowHighlighted(Node& row, int index) override;
    void rowUnhighlighted(Node& row, int index) override;
    void rowTouched(Node& row, int index) override;

    std::shared_ptr<RegInforItem> choices_;
    RegInforSelectType type_;
    std::string notification_;
    /// From the top down.
    std::vector<Entry> entries_;
};

} // namespace sudoku
