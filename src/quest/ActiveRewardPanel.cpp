// The event-reward window.
#include "quest/ActiveRewardPanel.h"

#include "frame/KvDataHelper.h"
#include "frame/KvRCManager.h"
#include "model/ActiveRewardModel.h"
#include "model/ActivityInfo.h"
#include "model/ActivityListModel.h"
#include "model/Errand.h"
#include "quest/ActiveRewardKind.h"
#include "quest/ActiveRewardList.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <cmath>

namespace Korvane {

using namespace RewardParts;

namespace {

constexpr float kHeight = 288;
// Height of the time line; the content line and the progress line follow at 20 and 40 below it.
constexpr float kTop = 241;

} // namespace

ActiveRewardPanel::~ActiveRewardPanel() {
    stopListening();
    KvRCManager::releaseResources(this, false);
}

// Clears the model's listener just when it is still this panel, so a panel that registered later
// keeps its place. This also makes the second call, from the destructor after onClose, harmless.
void ActiveRewardPanel::stopListening() {
    ActiveRewardModel* model = ActiveRewardModel::instance();
    if (model->listener == this) model->listener = nullptr;
}

// Null for an unknown type as well as when the list model returns no event, so callers must check
// it.
ActivityInfo* ActiveRewardPanel::currentEvent() const {
    const ActiveRewardKind* kind = activeRewardKind(m_rewardType);
    return kind ? ActivityListModel::instance()->getActivityInfo(static_cast<unsigned char>(kind->eventId))
                : nullptr;
}

bool ActiveRewardPanel::init() {
    KvRCManager::cacheResource(this, "tactical_effect.png", "tactical_effect.plist", nullptr);
    const ActiveRewardKind* kind = activeRewardKind(m_rewardType);
    // The title, pictures and commands all come from this row, so an unknown type fails before any
    // of the window is built.
    if (!kind) {
        eng::logWarning("ActiveRewardPanel", "unknown reward type %d", m_rewardType);
        return false;
    }
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(activityText(kind->titleKey), eng::Size(width, kHeight))) return false;
    eng::Node* body = box("com_box.png", eng::Size(width - 18, 243), eng::Point(0.5f, 0));
    body->setPosition(width / 2, 10);
    m_content->addChild(body);
    KvSprite* timePicture = frameSprite("conmon_title_time.png");
    timePicture->setAnchorPoint(eng::Point(0, 0.5f));
    timePicture->setPosition(20, kTop);
    m_content->addChild(timePicture, 1);
    m_timeLabel = label("", 13, kPale, eng::Point(0, 0.5f));
    // The text starts 3 past the picture, rounded down to a whole coordinate.
    m_timeLabel->setPosition(std::floor(20 + timePicture->getContentSize().width + 3), kTop);
    m_content->addChild(m_timeLabel, 1);
    KvSprite* titlePicture = frameSprite(kind->pictureName);
    titlePicture->setAnchorPoint(eng::Point(0, 0.5f));
    titlePicture->setPosition(20, kTop - 20);
    m_content->addChild(titlePicture, 1);
    m_contentLabel = label("", 13, kPale, eng::Point(0, 0.5f));
    m_contentLabel->setPosition(std::floor(20 + titlePicture->getContentSize().width + 3), kTop - 20);
    m_content->addChild(m_contentLabel, 1);
    // For other types the label stays null, and loadARewardList takes that as having no progress
    // to show.
    if (m_rewardType == 1 || m_rewardType == 2) {
        m_progressLabel = label("", 13, kPale, eng::Point(0, 0.5f));
        m_progressLabel->setPosition(20, kTop - 40);
        m_content->addChild(m_progressLabel, 1);
    }
    // Must come before the list is created, because buildTabs may move m_rewardType to the first
    // tab with a running event and the list takes its type and height from it.
    if (isTabType(m_rewardType)) buildTabs();
    m_list = ActiveRewardList::create(m_rewardType);
    if (!m_list) return false;
    m_list->ignoreAnchorPointForPosition(false);
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->setPosition(18, 246);
    m_content->addChild(m_list, 1);
    showEvent();
    // Registered once the labels and the list exist, and before the request goes out, so the
    // answer finds a listener that can show it.
    ActiveRewardModel::instance()->listener = this;
    sendLoad();
    return true;
}

// Fills the time and content lines and hands the tiers to the list, without drawing rows;
// loadARewardList does that. With no event, the texts and tiers are emptied so that those of the
// previous tab don't linger.
void ActiveRewardPanel::showEvent() {
    ActivityInfo* event = currentEvent();
    if (!event) {
        eng::logInfo("ActiveRewardPanel", "no event for reward type %d: an empty list", m_rewardType);
        m_timeLabel->setString("");
        m_contentLabel->setString("");
        m_list->setRes({});
        return;
    }
    m_timeLabel->setString(std::string(KvDataHelper::secToTimeString(event->startTime)) +
                           activityText("activity_43") + KvDataHelper::secToTimeString(event->endTime));
    m_contentLabel->setString(event->content);
    m_list->setRes(event->items);
}

// Tab i stands for event 30 + i and reward type kFirstTabType + i, so the tab order must match the
// rows of the kind table.
void ActiveRewardPanel::buildTabs() {
    ActivityListModel* events = ActivityListModel::instance();
    int visible = 0;
    int first = -1;
    for (int i = 0; i < kTabs; ++i) {
        const std::string key = "activity_" + std::to_string(35 + i);
        KvButton* tab =
            KvButton::buttonWithTitleImages(activityText(key.c_str()), "com_tab_normal.png",
                                            "com_tab_choose.png", "com_tab_disable.png", "com_click.wav");
        tab->ignoreAnchorPointForPosition(false);
        tab->setAnchorPoint(eng::Point(0, 0));
        tab->m_delegate = this;
        m_content->addChild(tab, 2);
        // Stored even when its event isn't running, so that an index in m_tabs is always the tab
        // number.
        m_tabs.push_back(tab);
        if (!events->getHaveActive(30 + i, tab)) continue;
        // Placed by the count of running tabs, which leaves no holes: with just tabs 0 and 2
        // running, they stand at 12 and 77.3.
        tab->setPosition(12 + 65.3f * static_cast<float>(visible), 254);
        ++visible;
        if (first < 0) first = i;
    }
    // With no running event the first tab is chosen, and showEvent then decides what there is to
    // show.
    m_selectedTab = first < 0 ? 0 : first;
    m_rewardType = kFirstTabType + m_selectedTab;
    KvButton* chosen = m_tabs[static_cast<std::size_t>(m_selectedTab)];
    // The held state marks the tab as chosen; onButtonClick resets it on the old tab when the
    // choice moves.
    chosen->m_heldState = KvButtonStatePressed;
    chosen->showDisplayFrameByState(KvButtonStatePressed);
}

void ActiveRewardPanel::sendLoad() {
    if (const ActiveRewardKind* kind = activeRewardKind(m_rewardType)) setPostData(kind->loadCommand, 0);
}

void ActiveRewardPanel::setPostData(int command, int grade) {
    ActiveRewardModel::instance()->getSevData(command, grade);
}

// Draws the rows for the current type. The rows read the model's counters while being built, so
// the model must hold this type's answer by then.
void ActiveRewardPanel::loadARewardList() {
    if (!m_list) return;
    m_list->setRewardType(m_rewardType);
    m_list->show();
    if (!m_progressLabel) return;
    const char* key = m_rewardType == 1 ? "activity_40" : "activity_41";
    m_progressLabel->setString(std::string(activityText(key)) + ":" +
                               std::to_string(ActiveRewardModel::instance()->getNum()));
}

void ActiveRewardPanel::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i] != button) continue;
        const int tab = static_cast<int>(i);
        // A click on the chosen tab ends here, without a new request.
        if (tab == m_selectedTab) return;
        KvButton* old = m_tabs[static_cast<std::size_t>(m_selectedTab)];
        old->m_heldState = KvButtonStateNone;
        old->showDisplayFrameByState(KvButtonStateNormal);
        button->m_heldState = KvButtonStatePressed;
        button->showDisplayFrameByState(KvButtonStatePressed);
        m_selectedTab = tab;
        // Set before showEvent and sendLoad, which both look up the kind by this type.
        m_rewardType = kFirstTabType + tab;
        m_list->setRewardType(m_rewardType);
        showEvent();
        sendLoad();
        return;
    }
    // Reached for buttons that are not tabs, which the base panel handles.
    KvPanelV2::onButtonClick(button);
}

void ActiveRewardPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    // Done on closing and not left to the destructor alone, so a closed panel that is still
    // referenced gets no more answers.
    stopListening();
    KvPanelV2::onClose();
}

} // namespace Korvane
