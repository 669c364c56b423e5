#pragma once

#include "ui/themed.h"

namespace sudoku {

/// The top of the profile page: the head picture and the player level, and beside them either the account or
/// an invitation to log in. It shows things as they stood when it was made. Placed by its centre.
class ProfilePanel : public ThemedNineSlice {
public:
    static constexpr float panelHeight = 490;

    struct Actions {
        /// A tap on the head picture of a player who is logged in.
        std::function<void()> changeHead;
        /// A tap anywhere for one who is not.
        std::function<void()> logIn;
    };

    explicit ProfilePanel(Actions actions);

private:
    Node* addHead(int headIndex);
    void addAccount(const Node* head);
    void addInvitation(const Node* head);
};

} // namespace sudoku
