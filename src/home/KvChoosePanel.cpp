// The role choice.
#include "home/KvChoosePanel.h"

#include "home/KvChooseDelegate.h"
#include "home/KvChooseNodeInfo.h"
#include "ui/KvButton.h"
#include "ui/KvTableView.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Sprite.h"

namespace Korvane {

namespace {
// Lists the roles in a table and reports the tapped one's id to the choose delegate. init copies
// the roles before it creates the table, and the tableView methods then answer from that copy.
// Each row is created with this panel as its button delegate, so a tap comes back to onButtonClick
// with the role id as the button's tag.
constexpr float kRowHeight = 55;
}

KvChoosePanel* KvChoosePanel::create(const std::vector<chooseItem>& roles) {
    auto* panel = new KvChoosePanel();
    return eng::finishCreate(panel, panel->init(roles));
}

bool KvChoosePanel::init(const std::vector<chooseItem>& roles) {
    m_roles = roles;
    m_rowCount = static_cast<std::uint16_t>(roles.size());
    m_winSize = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init("", m_winSize)) return false;
    eng::Node* parent = m_content ? m_content : this;
    eng::Point centre(m_winSize.width / 2, m_winSize.height / 2);
    eng::Size back(m_winSize.width - 100, 220);
    m_background = eng::Sprite::create("login_choose_background.png");
    if (m_background) {
        m_background->setPosition(centre);
        parent->addChild(m_background);
        // The real picture size replaces the fallback. With a window 480 high and a picture 220
        // high, top is 350 and bottom 130, so the title sits at 305 and the table at 168.
        back = m_background->getContentSize();
    }
    float top = centre.y + back.height / 2;
    float bottom = centre.y - back.height / 2;
    m_titleSprite = eng::Sprite::create("login_choose_title.png");
    if (m_titleSprite) {
        m_titleSprite->setPosition(eng::Point(m_winSize.width / 2, top - 45));
        parent->addChild(m_titleSprite);
    }
    if (m_closeButton) m_closeButton->setVisible(false);
    if (m_closeButton) m_closeButton->setIsEnable(false);
    m_tableView = KvTableView::create(eng::Size(back.width - 100, 150));
    if (!m_tableView) return false;
    m_tableView->setAnchorPoint(eng::Point(0.5f, 0));
    // With the anchor honoured, the position below names the middle of the table's bottom edge.
    m_tableView->ignoreAnchorPointForPosition(false);
    m_tableView->setPosition(eng::Point(m_winSize.width / 2, bottom + 38));
    // Set before dataComplete, so the table has its source of rows by then.
    m_tableView->m_delegate = this;
    parent->addChild(m_tableView);
    m_tableView->dataComplete();
    return true;
}

void KvChoosePanel::onButtonClick(KvButton* button) {
    if (!m_chooseDelegate || !button) return;
    KvChooseDelegate* delegate = m_chooseDelegate;
    // Cleared before the call, so a second tap stops at the check above and login is reported
    // once.
    m_chooseDelegate = nullptr;
    // The panel may go with its parent's clean-up; keep it to the end of this frame.
    retain();
    autorelease();
    delegate->login(button->getTag());
    removeFromParent();
}

float KvChoosePanel::tableViewRowHeight(KvTableView* view) {
    (void)view;
    return kRowHeight;
}

int KvChoosePanel::tableViewRowCount(KvTableView* view) {
    (void)view;
    return m_rowCount;
}

eng::Node* KvChoosePanel::tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) {
    (void)view;
    KvChooseNodeInfo* node = nullptr;
    // The cast gives null for a node of another type, and a new row is then made.
    if (reusable && reusable->count() > 0) node = dynamic_cast<KvChooseNodeInfo*>(reusable->objectAtIndex(0));
    if (!node) node = KvChooseNodeInfo::create(this);
    if (node && row < m_roles.size()) node->loadData(m_roles[row]);
    return node;
}

} // namespace Korvane
