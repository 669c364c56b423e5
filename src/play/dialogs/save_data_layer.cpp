/*
 * Asks for a name and hands it to the delegate once it has passed two checks: it is usable as a
 * file name, and the delegate does not know a game of that name. The dialog writes no file itself.
 * A refused name stays in the box, so the player can correct it.
 */
#include "play/dialogs/save_data_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/edit_box.h"
#include "play/files/game_files.h"
#include "services/audio_helper.h"
#include "services/storage/sd_file_util.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "services/utility.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/infor_notify_layer.h"

namespace sudoku {

namespace {

constexpr float roomForKeyboard = 250;
constexpr Size fieldSize{DialogPanel::standardTextWidth, 130};
constexpr Size editBoxSize{fieldSize.width, 90};
constexpr float nameFontSize = 60;
// Unlike in the other dialogs, the close button's centre, and not its top edge, lies the usual gap and a
// whole button's height under the box.
constexpr float closeButtonGap = DialogPanel::closeButtonGap + DialogPanel::closeButtonSize.height / 2;

} // namespace

// Looks only for the file, so a saved game that no longer loads still keeps its name taken.
bool SaveDataDelegate::gameFileExistWithName(const std::string& name) {
    return SdFileUtil::fileExist(game_files::savedGame(name));
}

SaveDataLayer::SaveDataLayer(std::string_view title, std::string_view message, std::string_view buttonTitle,
                             SaveDataDelegate* delegate)
    : delegate_(delegate), toast_(add<InforNotifyLayer>()) {
    setTag(KDialogTag);
    auto* panel = add<DialogPanel>(DialogPanel::Measures{.lift = roomForKeyboard});
    // The panel is filled from the bottom up: button, name field, message, title.
    panel->addButton(buttonTitle, [this] { saveButtonClicked(); });
    panel->stack(makeNameField(), DialogPanel::messageGap);
    panel->addMessage(message);
    panel->addTitle(title, ColorDef::getDialogTitleColor);
    panel->addCloseButton([this] { exitButtonClicked(); }, closeButtonGap);
}

Ref<SaveDataLayer> SaveDataLayer::create(SaveDataDelegate* delegate) {
    return make<SaveDataLayer>(getLocalString("SAVE_DATA_DIALOG_TITLE"),
                               getLocalString("SAVE_DATA_DIALOG_TEXT"), getLocalString("MENU_TITLE_SAVE"),
                               delegate);
}

// Sets nameBox_, which saveButtonClicked reads, so the constructor has to call this before a tap
// can arrive. The box starts with a suggested name.
Ref<Node> SaveDataLayer::makeNameField() {
    const Ref<Node> field = make<ThemedNineSlice>("textfield_bg.png", fieldSize);
    nameBox_ = field->add<EditBox>(editBoxSize, nameFontSize);
    nameBox_->setColor(ColorDef::getDialogTextColor());
    nameBox_->setText(getLocalString("Sudoku") + Utility::getNowInterval());
    centerInParent(nameBox_);
    return field;
}

void SaveDataLayer::saveButtonClicked() {
    const std::string name = nameBox_->text();
    // Comes before the question to the delegate, since savedGame wants a usable name. An empty
    // name or one like "a/b" gets only the sound, while a taken name also gets a message.
    if (!game_files::isUsableName(name)) {
        playSdSoundFile("invalid");
    } else if (delegate_ && delegate_->gameFileExistWithName(name)) {
        playSdSoundFile("invalid");
        toast_->showText(getLocalString("SAVE_DATA_ALREADY_EXIST"), size().center());
    } else {
        // Without a delegate the name goes nowhere and the dialog just closes. The result of the
        // save is not needed here, as the delegate tells the player about it.
        if (delegate_)
            delegate_->startSaveGameWithName(name);
        exitButtonClicked();
    }
}

void SaveDataLayer::exitButtonClicked() {
    playSdSoundFile("btn");
    removeFromParent();
}

} // namespace sudoku
