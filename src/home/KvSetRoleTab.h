// The settings window's role tab: role name, zone and user id with the logout button. The zone
// switch and the account-centre button are built hidden; the mobile label and the bind-mobile and
// change-password buttons are built but never added (the tab keeps one reference to each). Its
// buttons report to the delegate given to init, not retained. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvColorLabel;

class KvSetRoleTab : public eng::Node {
public:
    // Autoreleased; null when init fails.
    static KvSetRoleTab* create(const eng::Size& size, KvButtonDelegate* delegate);
    ~KvSetRoleTab() override;
    using eng::Node::init;
    bool init(const eng::Size& size, KvButtonDelegate* delegate);

    // The bound number from the player state into the mobile label; the bind button says "change".
    void bandSuc();

    KvColorLabel* getNameLabel() const { return m_nameLabel; }
    KvColorLabel* getZoneLabel() const { return m_zoneLabel; }
    KvColorLabel* getUidLabel() const { return m_uidLabel; }
    KvColorLabel* getMobileLabel() const { return m_mobileLabel; }
    KvButton* getZoneButton() const { return m_zoneButton; }
    KvButton* getLogoutButton() const { return m_logoutButton; }
    KvButton* getCodeButton() const { return m_codeButton; }
    KvButton* getBandButton() const { return m_bandButton; }
    KvButton* getCenterButton() const { return m_centerButton; }

private:
    KvSetRoleTab() = default;
    void addRows(float y0, float y1);

    KvColorLabel* m_nameLabel = nullptr;   // child
    KvColorLabel* m_zoneLabel = nullptr;   // child
    KvColorLabel* m_uidLabel = nullptr;    // child
    KvColorLabel* m_mobileLabel = nullptr; // one reference, not in the tree
    KvButton* m_zoneButton = nullptr;      // child, hidden
    KvButton* m_logoutButton = nullptr;    // child
    KvButton* m_codeButton = nullptr;      // one reference, not in the tree
    KvButton* m_bandButton = nullptr;      // one reference, not in the tree
    KvButton* m_centerButton = nullptr;    // child, hidden
};

} // namespace Korvane
