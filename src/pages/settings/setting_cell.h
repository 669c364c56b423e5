#pragma once

#include "engine/scene/node.h"

namespace sudoku {

struct SettingItem;

/// A row of the settings page: the title with a switch or an arrow at its right, and under them a strip with
/// the description, if there is one.
class SettingCell : public Node {
public:
    static float heightFor(const SettingItem& item);

    /// Replaces whatever the row showed. A switch shows its setting as it is stored now.
    void updateCellWithItem(const SettingItem& item, float width);

private:
    void addTitleStrip(const SettingItem& item, const Rect& strip);
    void addDescriptionStrip(const std::string& description, const Rect& strip);
    Node* addSeparator(float y);
};

} // namespace sudoku
