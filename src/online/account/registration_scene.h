#pragma once

#include "engine/widgets/edit_box.h"
#include "online/account/login_scene.h"
#include "online/account/reg_infor_select_scene.h"

namespace sudoku {

/// The form for a new player: besides name and password, an optional head picture, country, gender and age.
/// It tells the player early when a name is taken, and leads to the login page.
class RegistrationScene : public LoginScene, private EditBoxDelegate {
public:
    RegistrationScene();

    void goback() override;

private:
    class OptionRow;

    void addHeadPicture(const Node* header);
    OptionRow* addOptionRow(RegInforSelectType type, std::string_view icon, const Node* above, float gap);
    void onEnter() override;
    void updateOptionInfor();
    void openPicker(RegInforSelectType type);
    void openPage(const std::function<Ref<Scene>()>& create);

    void editingBegan() override { nameCheck_.cancel(); }
    void editingEnded() override;

    PostRequest requestFor(const Credentials& credentials) const override;
    void leaveAfterLogin() override;
    void cancelRequest() override;

    std::shared_ptr<RegInforItem> choices_ = std::make_shared<RegInforItem>();
    HttpTask nameCheck_{"ExistTask"};
    ThemedSprite* headPicture_ = nullptr;
    OptionRow* countryRow_ = nullptr;
    OptionRow* genderRow_ = nullptr;
    OptionRow* ageRow_ = nullptr;
};

} // namespace sudoku
