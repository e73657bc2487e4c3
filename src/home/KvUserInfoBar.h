// The info bar in the main menu's top-left corner: money, coin, action points, prestige, the VIP
// level, the role name and the officer rank, kept up to date from the depot resources and the
// player state. Its buttons (officer, VIP, buy action points) report to the delegate the owner
// gives. Owned by the main menu; main thread only.
#pragma once

#include "model/ResourceListDelegate.h"
#include "model/UserDataDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelBMFont;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvSprite;

class KvUserInfoBar : public eng::Node, public ResourceListDelegate, public UserDataDelegate {
public:
    // Autoreleased; null when init fails.
    static KvUserInfoBar* create(KvButtonDelegate* delegate);
    ~KvUserInfoBar() override;
    using eng::Node::init;
    bool init(KvButtonDelegate* delegate);

    void onResourceListSel(unsigned char code) override;
    void onUserDataSel() override;

    eng::LabelTTF* getCoinLabel() const { return m_coinLabel; }
    eng::LabelTTF* getMoneyLabel() const { return m_moneyLabel; }
    eng::LabelTTF* getActionLabel() const { return m_actionLabel; }
    eng::LabelTTF* getPrestigeLabel() const { return m_prestigeLabel; }
    KvButton* getOfficerButton() const { return m_officerButton; }
    KvSprite* getOfficerIcon() const { return m_officerIcon; }
    eng::LabelBMFont* getVipLabel() const { return m_vipLabel; }
    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    KvButton* getAddButton() const { return m_addButton; }
    KvButton* getVipButton() const { return m_vipButton; }

private:
    KvUserInfoBar() = default;
    void showVip();

    eng::LabelTTF* m_coinLabel = nullptr;     // child
    eng::LabelTTF* m_moneyLabel = nullptr;    // child
    eng::LabelTTF* m_actionLabel = nullptr;   // child
    eng::LabelTTF* m_prestigeLabel = nullptr; // child
    KvButton* m_officerButton = nullptr;      // child, may be null without its picture
    KvSprite* m_officerIcon = nullptr;        // child, may be null without its picture
    eng::LabelBMFont* m_vipLabel = nullptr;   // child of the VIP button, may be null
    eng::LabelTTF* m_nameLabel = nullptr;     // child
    KvButton* m_addButton = nullptr;          // child, may be null without its picture
    KvButton* m_vipButton = nullptr;          // child, may be null without its picture
};

} // namespace Korvane
