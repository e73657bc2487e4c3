// The friends window: tabs, list views, the card, row actions and the add-friend panel.
#include "union/KvFriendPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvHubSeams.h"
#include "home/UnionMailPanel.h"
#include "model/Errand.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoList.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/KvAddFriendPanel.h"
#include "union/KvFanTab.h"
#include "union/KvFriendDelegate.h"
#include "union/KvFriendTab.h"
#include "union/KvFriendTip.h"
#include "union/KvShieldTab.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

namespace {

const char* const kFriendTable = "friend_CN.json";
const char* const kTabNormal = "com_tab_normal.png";
const char* const kTabChosen = "com_tab_choose.png";
const char* const kTabDisabled = "com_tab_disable.png";
// The hub comes back to this window after a visit or a duel started here.
constexpr int kBackToFriends = 3;

} // namespace

KvFriendPanel::~KvFriendPanel() {
    FriendInfoList* model = FriendInfoList::instance();
    if (model->listener == this) model->listener = nullptr;
    // Closing by a parent's clean-up skips onClose; the record must not outlive the window.
    Errand::instance()->removeFirstOpenPanel(this);
    // The card is retained by this window and its buttons report here, so it is hidden before the
    // reference goes.
    if (m_tip) {
        m_tip->hide();
        eng::clearRef(m_tip);
    }
    eng::clearRef(m_selected);
    KvRCManager::releaseResources(this, false);
}

bool KvFriendPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init("", eng::Size(win.width - 12, 288))) return false;
    // Loaded before the first list is built, since the rows look their pictures up by frame name.
    // The destructor releases what is cached here.
    KvRCManager::cacheResource(this, "friend.pvr.ccz", "friend.plist", nullptr);
    const float width = m_content->getContentSize().width;

    // The list views become children of this box. It is anchored at its top left at 245, the same
    // height at which the tabs stand, so they sit on its upper edge.
    m_listBox = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(width, 205));
    m_listBox->setAnchorPoint(eng::Point(0, 1));
    m_listBox->setPosition(0, 245);
    m_content->addChild(m_listBox);

    m_addButton = KvButton::getCommonButtonV2(KvTextManage::instance()->get(kFriendTable, "friend_4"),
                                              0x10005, "com_click.wav");
    if (m_addButton) {
        m_addButton->setAnchorPoint(eng::Point(0.5f, 0));
        m_addButton->setPosition(width / 2, 3);
        m_addButton->m_delegate = this;
        m_content->addChild(m_addButton, 1);
    }

    initWithFriendList();

    const char* titles[] = {"friend_1", "friend_2", "friend_3"};
    for (int i = 0; i < 3; ++i) {
        KvButton* tab =
            KvButton::buttonWithTitleImages(KvTextManage::instance()->get(kFriendTable, titles[i]),
                                            kTabNormal, kTabChosen, kTabDisabled, "com_click.wav");
        // A tab that cannot be made is skipped, and the next ones keep their places at 5, 75 and
        // 145.
        if (!tab) continue;
        tab->setPosition(5 + 70 * i, 245);
        tab->m_delegate = this;
        m_content->addChild(tab, 2);
        m_tabs[i] = tab;
    }
    // -1 means that no tab is chosen yet, so selectTab has no earlier one to set back.
    m_selectedTab = -1;
    selectTab(0);
    m_listKind = 1;
    return true;
}

// Changes only the pictures of the tabs; showing the right list is up to the caller. The index
// must be 0 to 2, as it is used unchecked. The chosen tab gets the same picture for all its
// states, so pressing it shows no change.
void KvFriendPanel::selectTab(int index) {
    if (m_selectedTab >= 0 && m_tabs[m_selectedTab])
        m_tabs[m_selectedTab]->changImages(kTabNormal, kTabChosen, kTabDisabled, false);
    m_selectedTab = index;
    if (m_tabs[index]) m_tabs[index]->changImages(kTabChosen, kTabChosen, kTabChosen, false);
}

void KvFriendPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    // The card's buttons report here as well and are tested first, with a return, so they do not
    // reach the base panel.
    if (m_tip && button == m_tip->visitButton) return onFriendTabVisit(m_tip->friendInfo());
    if (m_tip && button == m_tip->fightButton) {
        if (FriendInfo* info = m_tip->friendInfo()) onFriendTabFight(static_cast<unsigned>(info->uid));
        return;
    }
    if (button == m_addButton) {
        auto* panel = new KvAddFriendPanel();
        if (!eng::finishCreate(panel, panel->init())) return;
        // Two separate ties: closing the panel comes back through onDialogPanelClose, which
        // forgets the pointer, and each added friend comes back through onAddFriend.
        panel->m_panelDelegate = this;
        panel->m_addDelegate = this;
        m_addFriendPanel = panel;
        panel->showInParent(this, true);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Clicking the tab that is already chosen neither hides its list nor sends a request.
        if (button != m_tabs[i] || i == m_selectedTab) continue;
        selectTab(i);
        for (eng::Node* view : {static_cast<eng::Node*>(m_friendTab), static_cast<eng::Node*>(m_fanTab),
                                static_cast<eng::Node*>(m_shieldTab)})
            if (view) view->setVisible(false);
        FriendInfoList* model = FriendInfoList::instance();
        // Fans and the black list are asked from the server each time, and their old views stay
        // hidden until the answer rebuilds them. The friends are shown at once from what the model
        // holds. m_listKind is set first because rebuild reads it.
        if (i == 1) {
            m_listKind = 2;
            model->listener = this;
            model->getOFriendList();
        } else if (i == 2) {
            m_listKind = 3;
            model->listener = this;
            model->getBlackList();
        } else {
            m_listKind = 1;
            initWithFriendList();
        }
    }
    // Reached by tab clicks as well as by buttons unknown here, such as the panel's own close
    // button.
    KvPanelV2::onButtonClick(button);
}

// Replaces the view instead of refreshing it, because a view picks up its model list only when it
// is created. The new view is visible only if its kind is the current one: a fan list (2) arriving
// after the player moved to the black list (3) is built hidden.
template <class View> void KvFriendPanel::rebuild(View*& slot, int kind) {
    if (slot) {
        slot->removeFromParentAndCleanup(true);
        // Nulled at once, so that a failing create below leaves an empty slot and not a pointer to
        // the removed view.
        slot = nullptr;
    }
    View* view = View::create();
    if (!view) return;
    view->setTabDelegate(this);
    view->setPosition(0, 0);
    view->setVisible(m_listKind == kind);
    m_listBox->addChild(view);
    slot = view;
}

void KvFriendPanel::initWithFriendList() {
    rebuild(m_friendTab, 1);
}

void KvFriendPanel::initWithFansList() {
    rebuild(m_fanTab, 2);
}

void KvFriendPanel::initWithBlackList() {
    rebuild(m_shieldTab, 3);
}

// The success flag is not looked at. Each list is rebuilt from whatever the model holds at that
// moment, and the card is filled the same way.
void KvFriendPanel::onRelation(relation kind, bool) {
    switch (kind) {
    case relation::GetFriend:
        initWithFriendList();
        break;
    case relation::GetOFriend:
        initWithFansList();
        break;
    case relation::GetBlack:
        initWithBlackList();
        break;
    case relation::GetFriendInfo:
        initWithFriendInfo();
        break;
    default:
        break;
    }
}

void KvFriendPanel::initWithFriendInfo() {
    if (!m_selected) return;
    // The card is built once and retained, so it survives being hidden and is only refilled for
    // the next player.
    if (!m_tip) {
        m_tip = KvFriendTip::create(true, BleedsStandard, false);
        if (!m_tip) return;
        m_tip->visitButton->m_delegate = this;
        m_tip->fightButton->m_delegate = this;
        m_tip->setAnchorPoint(eng::Point(0.5f, 1));
        m_tip->retain();
    }
    m_tip->setDatas(m_selected, FriendInfoList::instance()->getCard());
    const eng::Size win = eng::Director::instance()->getWinSize();
    // With the anchor at its top centre, the card hangs 40 below the upper edge of the window.
    m_tip->show(eng::Point(win.width / 2, win.height - 40));
}

void KvFriendPanel::onFriendTabTip(FriendInfo* info) {
    if (!info) return;
    // Retained until the answer comes, because the list the record belongs to may be replaced in
    // between. initWithFriendInfo then pairs this record with the card data from the model.
    eng::setRef(m_selected, info);
    FriendInfoList* model = FriendInfoList::instance();
    model->listener = this;
    model->getFriendInfo(info->uid);
}

void KvFriendPanel::onFriendTabEmail(FriendInfo* info) {
    if (!info) return;
    if (UnionMailPanel* composer = UnionMailPanel::create(UnionMailPanel::kFriendMode, info->name.c_str()))
        composer->showInScene(true);
}

void KvFriendPanel::onFriendTabVisit(FriendInfo* info) {
    if (!info) return;
    // The window goes with its close; keep it alive until the visit is handed over.
    retain();
    // The record is handed over before the card and the window close, while both still hold on to
    // what they show.
    if (m_friendDelegate) m_friendDelegate->onFriendVisit(info, kBackToFriends);
    if (m_tip) m_tip->hide();
    // The delegate may already have taken the window off its parent; then there is nothing left to
    // close.
    if (getParent()) onClose();
    release();
}

// Unlike a visit, a duel hides only the card; this method does not close the window.
void KvFriendPanel::onFriendTabFight(unsigned int uid) {
    if (m_friendDelegate) m_friendDelegate->onFriendFight(static_cast<int>(uid), kBackToFriends);
    if (m_tip) m_tip->hide();
}

void KvFriendPanel::onFriendTabBeauty(unsigned int uid) {
    // Closing can drop the last reference to the window, so it is held until the hub has been
    // called. The uid is a plain number and does not depend on the list that closes with it.
    retain();
    if (getParent()) onClose();
    KvHubSeams::playerWindows().call(KvHubSeams::kConsorts, static_cast<int>(uid));
    release();
}

void KvFriendPanel::onDialogPanelClose(KvDialogPanel* panel) {
    // Compared first, so that the closing of some other panel does not clear the pointer.
    if (panel && panel == m_addFriendPanel) m_addFriendPanel = nullptr;
}

void KvFriendPanel::onAddFriend() {
    FriendInfoList* model = FriendInfoList::instance();
    // Takes the listener slot from the add-friend panel, so that both answers reach onRelation
    // here and rebuild the two views. The panel takes it back with its next name.
    model->listener = this;
    model->getFriendList();
    model->getOFriendList();
}

void KvFriendPanel::onClose() {
    // Struck off the record before the base closes, since the window may be gone afterwards. The
    // destructor does the same for a window that never came through here.
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
