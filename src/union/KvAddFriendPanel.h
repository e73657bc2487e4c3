// The add-friend panel shown inside the friends window: the player types a name and asks the server
// to add him as a friend; each success is floated and told to the window, which fetches its lists
// again, and the panel stays open for the next name. Owned by the window; main thread only.
#pragma once

#include "model/CallbackFriendDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"

namespace Korvane {

class AddFriendDelegate;
class KvTextField;

class KvAddFriendPanel : public KvPanelV2, public KvTextFieldDelegate, public CallbackFriendDelegate {
public:
    static constexpr int kNameLimit = 20;

    KvAddFriendPanel() = default;
    ~KvAddFriendPanel() override;

    using KvPanelV2::init;
    // False when the panel base fails.
    bool init() override;
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;

    void onLimitCount(KvTextField* field) override;
    void onKeyReturn(KvTextField* field) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onBlur(KvTextField* field) override;
    void onRelation(relation kind, bool success) override;

    KvButton* getAddButton() const { return m_addButton; }
    KvTextField* getField() const { return m_field; }

    AddFriendDelegate* m_addDelegate = nullptr; // not owned: the friends window

private:
    void add();

    KvButton* m_addButton = nullptr; // descendant
    eng::Node* m_inputBox = nullptr; // descendant
    KvTextField* m_field = nullptr;  // descendant while the panel is open
};

} // namespace Korvane
