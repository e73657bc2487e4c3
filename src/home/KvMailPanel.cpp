// The mailbox window: tabs, badges, page arrival and the write button.
#include "home/KvMailPanel.h"

#include "home/KvMailTab.h"
#include "home/UnionMailPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/MailModelList.h"
#include "model/ReceiveGiftInfo.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kTag = "KvMailPanel";
const char* const kSheetImage = "MailPanel.png";
const char* const kSheetPlist = "MailPanel.plist";

} // namespace

// Hands the new panel to finishCreate with init's result, so a failed init, such as a missing tab
// button, reaches the caller as null instead of a half-built window.
KvMailPanel* KvMailPanel::create() {
    auto* panel = new KvMailPanel();
    return eng::finishCreate(panel, panel->init());
}

// Gives back the sheet that init cached under this panel and clears the model's listener slot,
// which goTab may have pointed here; a page arriving after the window is gone would otherwise be
// reported to a dead object.
KvMailPanel::~KvMailPanel() {
    KvRCManager::releaseResources(this, false);
    MailModelList* model = MailModelList::instance();
    model->outcomeListener = nullptr;
    m_systemCount = 0;
    m_userCount = 0;
}

// The table's order must match the titles in init. An index outside 0 to 2 falls back to player
// mail instead of reading past the table.
mailoperate KvMailPanel::typeOfTab(int tab) {
    static const mailoperate kTypes[kTabs] = {kMailPlayer, kMailUnion, kMailSystem};
    return tab >= 0 && tab < kTabs ? kTypes[tab] : kMailPlayer;
}

// The player view is made at once from the model's current page, without a request, so that page
// must already hold player mail when the window is created.
bool KvMailPanel::init() {
    const float W = eng::Director::instance()->getWinSize().width;
    if (!KvPanelV2::init("", eng::Size(W - 12, 288))) return false;
    const eng::Size content = m_content->getContentSize();
    eng::Node* line = KvStretchableImage::boxOfFrame("com_op_line.png", eng::Size(W - 32, 6));
    line->setPosition(content.width / 2, 253);
    m_content->addChild(line, 2);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(W - 16, 245));
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(eng::Point(0, 1));
    box->setPosition(2, 251);
    m_content->addChild(box);
    KvRCManager::cacheResource(this, kSheetImage, kSheetPlist, nullptr);

    m_writeButton = KvButton::buttonWithImages("mail_btn_write.png", "mail_btn_write.png",
                                               "mail_btn_write.png", "com_click.wav");
    if (m_writeButton) {
        m_writeButton->m_scaleOnPress = true;
        m_writeButton->setAnchorPoint(eng::Point(0, 0));
        m_writeButton->setPosition(box->getContentSize().width - 40, box->getContentSize().height - 33);
        m_writeButton->m_delegate = this;
        m_content->addChild(m_writeButton, 3);
    }

    m_playerView = makeView(kMailPlayer);

    const char* titles[kTabs] = {KvTextManage::instance()->get("mail_CN.json", "mail_1"), commonText("union"),
                                 KvTextManage::instance()->get("mail_CN.json", "mail_2")};
    for (int i = 0; i < kTabs; ++i) {
        KvButton* tab = KvButton::buttonWithImages("com_tab_normal.png", "com_tab_choose.png",
                                                   "com_tab_disable.png", "com_click.wav");
        if (!tab) return false;
        tab->changeTitle(titles[i], true);
        if (KvShadowLabel* title = tab->getTitleLabel()) title->setAnchorPoint(eng::Point(0.5f, 0.5f));
        tab->setAnchorPoint(eng::Point(0, 0));
        tab->setPosition(10 + 70 * i, 254);
        tab->m_delegate = this;
        m_content->addChild(tab, 2);
        eng::Node* badge = KvSprite::spriteWithFrameName("newMailpanel.png");
        // Without the frame the badge becomes an empty node, so the count label and the tag
        // lookups in getBadge and showBadge still work.
        if (!badge) badge = eng::Node::create();
        badge->setAnchorPoint(eng::Point(0, 0));
        badge->setPosition(50, 10);
        badge->setVisible(false);
        eng::LabelTTF* count = eng::LabelTTF::create("", "Helvetica", 10);
        count->setAnchorPoint(eng::Point(0.5f, 0.5f));
        count->setPosition(8.5f, 8.5f);
        badge->addChild(count, 0, kBadgeLabelTag);
        tab->addChild(badge, 3, kBadgeTag);
        m_tabs.push_back(tab);
    }
    m_currentTab = 0;
    eng::logInfo(kTag, "mail: window opened on player mail");
    // All three button states get the chosen image, so the current tab looks the same when
    // pressed; onButtonClick puts the normal set back when another tab is picked.
    m_tabs[0]->changImages("com_tab_choose.png", "com_tab_choose.png", "com_tab_choose.png", false);
    initWithMailCount();
    return true;
}

// Wraps whatever page the model holds in a view of the given type, so call it only once a page of
// that type has arrived. The panel becomes the view's listener, which is how a first reading
// reaches onCallBackWithReadMail.
KvMailTab* KvMailPanel::makeView(mailoperate type) {
    KvMailTab* view = KvMailTab::create(MailModelList::instance()->getMailPage(), type);
    if (!view) return nullptr;
    view->setPosition(0, 0);
    view->listener = this;
    m_content->addChild(view);
    return view;
}

KvButton* KvMailPanel::getTabButton(int i) const {
    return i >= 0 && i < static_cast<int>(m_tabs.size()) ? m_tabs[i] : nullptr;
}

eng::Node* KvMailPanel::getBadge(int tab) const {
    KvButton* button = getTabButton(tab);
    return button ? button->getChildByTag(kBadgeTag) : nullptr;
}

KvMailTab* KvMailPanel::getView(mailoperate type) const {
    switch (type) {
    case kMailPlayer:
        return m_playerView;
    case kMailSystem:
        return m_systemView;
    case kMailUnion:
        return m_unionView;
    default:
        return nullptr;
    }
}

void KvMailPanel::showBadge(int tab, int count) {
    eng::Node* badge = getBadge(tab);
    if (!badge) return;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(badge->getChildByTag(kBadgeLabelTag)))
        label->setString(KvString::format("%d", count)->getCString());
    badge->setVisible(true);
}

// Takes both counts afresh from the model, replacing what onCallBackWithReadMail has counted down.
// The badges are hidden first because showBadge can only show one, so a count of 0 leaves its
// badge hidden.
void KvMailPanel::initWithMailCount() {
    MailModelList* model = MailModelList::instance();
    m_systemCount = model->getSystemMailNum();
    m_userCount = model->getUserMailNum();
    for (int tab : {0, 2})
        if (eng::Node* badge = getBadge(tab)) badge->setVisible(false);
    if (m_systemCount > 0) showBadge(2, m_systemCount);
    if (m_userCount >= 1) showBadge(0, m_userCount);
}

void KvMailPanel::removefromparent(eng::Node* view) {
    if (view) view->removeFromParentAndCleanup(true);
}

// Expects m_currentTab to be set. It removes the views of the other types, takes the model's
// listener slot and asks for page 1. The new view is built in onCallbackfunction when the page
// comes, so the content area has no mail view until then.
void KvMailPanel::goTab() {
    const mailoperate type = typeOfTab(m_currentTab);
    KvMailTab** views[] = {&m_playerView, &m_systemView, &m_unionView};
    const mailoperate types[] = {kMailPlayer, kMailSystem, kMailUnion};
    for (int i = 0; i < 3; ++i) {
        if (types[i] == type) continue;
        removefromparent(*views[i]);
        *views[i] = nullptr;
    }
    MailModelList* model = MailModelList::instance();
    model->outcomeListener = this;
    model->onPostMailInfo(type, 1);
}

void KvMailPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i) {
        if (button != m_tabs[i]) continue;
        initWithMailCount();
        // Pressing the current tab refreshes the badges but sends no request.
        if (i == m_currentTab) return;
        m_tabs[m_currentTab]->changImages("com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png",
                                          false);
        m_tabs[i]->changImages("com_tab_choose.png", "com_tab_choose.png", "com_tab_choose.png", false);
        m_currentTab = i;
        eng::logInfo(kTag, "mail: tab %d", i);
        goTab();
        return;
    }
    if (button == m_writeButton) {
        // The string lives outside the inner block because given points into it until create has
        // run. On the system tab, or with no view, given stays null.
        std::string name;
        const char* given = nullptr;
        if (m_currentTab == 0 || m_currentTab == 1) {
            KvMailTab* view = m_currentTab == 0 ? m_playerView : m_unionView;
            if (view) {
                name = view->getSendName();
                given = name.c_str();
            }
        }
        eng::logInfo(kTag, "mail: composer opened for \"%s\"", name.c_str());
        if (UnionMailPanel* composer = UnionMailPanel::create(UnionMailPanel::kMailWindowMode, given))
            composer->showInScene(true);
        return;
    }
    if (button == m_closeButton) ReceiveGiftInfo::instance()->ispostUserHeartbeat(true);
    KvPanelV2::onButtonClick(button);
}

void KvMailPanel::onCallbackfunction(mailoperate operation, bool ok) {
    (void)ok;
    if (operation != kMailPlayer && operation != kMailSystem && operation != kMailUnion) return;
    // Drops a page for a tab that has since been left: after a quick change from player to system,
    // a late player page must not put its view under the system tab.
    if (operation != typeOfTab(m_currentTab)) return;
    KvMailTab** slot = operation == kMailPlayer   ? &m_playerView
                       : operation == kMailSystem ? &m_systemView
                                                  : &m_unionView;
    removefromparent(*slot);
    *slot = makeView(operation);
}

// Called by the view when an unread mail is opened. A count of 3 goes down to 2 on the badge,
// while a count of 1 hides the badge instead of showing 0. Union mail has no count, so nothing
// changes.
void KvMailPanel::onCallBackWithReadMail(mailoperate type) {
    if (type == kMailPlayer) {
        if (m_userCount > 1) {
            --m_userCount;
            showBadge(0, m_userCount);
        } else if (eng::Node* badge = getBadge(0)) {
            badge->setVisible(false);
        }
    } else if (type == kMailSystem) {
        if (m_systemCount > 1) {
            --m_systemCount;
            showBadge(2, m_systemCount);
        } else if (eng::Node* badge = getBadge(2)) {
            badge->setVisible(false);
        }
    }
}

} // namespace Korvane
