// The role choice of the login road: lists the roles an account has in the zone when it has two
// or more, and logs in with the one the player taps (the delegate hears `login(role id)`). It has
// no close button: the player must choose. Owned by the running scene; main thread only.
#pragma once

#include "home/chooseItem.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTableViewDelegate.h"

#include <cstdint>
#include <vector>

namespace eng {
class Sprite;
}

namespace Korvane {

class KvChooseDelegate;
class KvTableView;

class KvChoosePanel : public KvPanelV2, public KvTableViewDelegate {
public:
    static KvChoosePanel* create(const std::vector<chooseItem>& roles);
    using KvPanelV2::init;
    bool init(const std::vector<chooseItem>& roles);

    void onButtonClick(KvButton* button) override;
    float tableViewRowHeight(KvTableView* view) override;
    int tableViewRowCount(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;

    KvTableView* getTableView() const { return m_tableView; }
    const std::vector<chooseItem>& getRoles() const { return m_roles; }

    KvChooseDelegate* m_chooseDelegate = nullptr; // not owned

private:
    KvChoosePanel() = default;

    eng::Size m_winSize;
    eng::Sprite* m_background = nullptr;  // child of the content, may be null
    eng::Sprite* m_titleSprite = nullptr; // child of the content, may be null
    KvTableView* m_tableView = nullptr;   // child of the content
    std::uint16_t m_rowCount = 0;
    std::vector<chooseItem> m_roles;
};

} // namespace Korvane
