#pragma once

#include "ui/dialogs/dialog_base.h"

#include <string>

namespace sudoku {

class EditBox;
class InforNotifyLayer;

/// Names are exactly as typed, and always usable with game_files::savedGame.
class SaveDataDelegate {
public:
    /// By default, whether the saved-games folder has a game of that name.
    virtual bool gameFileExistWithName(const std::string& name);
    /// Saves and tells the player how it went; the dialog closes either way.
    virtual bool startSaveGameWithName(const std::string& name) = 0;

protected:
    ~SaveDataDelegate() = default;
};

/// Asks for a name to save a game under, and stays open until it has one that is usable and free. Add it
/// straight to the page, where the back key finds it.
class SaveDataLayer : public DialogBase {
public:
    /// An empty text leaves its part out; the delegate may be null.
    SaveDataLayer(std::string_view title, std::string_view message, std::string_view buttonTitle,
                  SaveDataDelegate* delegate);
    /// With the usual texts.
    static Ref<SaveDataLayer> create(SaveDataDelegate* delegate);

private:
    Ref<Node> makeNameField();
    void saveButtonClicked();
    void exitButtonClicked();

    SaveDataDelegate* delegate_;
    EditBox* nameBox_ = nullptr;
    InforNotifyLayer* toast_;
};

} // namespace sudoku
