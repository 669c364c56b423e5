#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/themed.h"

namespace sudoku {

/// One row of a form, placed by its centre: an icon and a field to type in.
class TextInputLayer : public Layer, public Themed {
public:
    TextInputLayer(Size size, std::string_view icon, std::string_view placeholder);

    const std::string& getEditText() const { return editBox_->text(); }
    void setEditDelegate(EditBoxDelegate* delegate) { editBox_->setDelegate(delegate); }
    void setPasswordInput() { editBox_->setPassword(true); }

    void reloadTheme() override;

private:
    EditBox* editBox_;
};

} // namespace sudoku
