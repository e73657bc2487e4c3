// The main menu: layout, presses, gift availability, toolbars, claims and the mail badge.
#include "home/KvFirstMenuLayer.h"
#include "home/KvSetPanel.h"

#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvJavaBridge.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/KvWaiting.h"
#include "frame/WaitBack.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvAwardBtn.h"
#include "home/KvFirstScene.h"
#include "home/KvGiftTip.h"
#include "home/KvHubSeams.h"
#include "home/KvMailPanel.h"
#include "home/KvToolsBar.h"
#include "home/KvUserInfoBar.h"
#include "model/ActivityListModel.h"
#include "model/Errand.h"
#include "model/FriendInfoList.h"
#include "model/LeagueGiftInfo.h"
#include "model/LoginGiftInfoList.h"
#include "model/MailModelList.h"
#include "model/PayforAction.h"
#include "model/ReceiveGiftInfo.h"
#include "model/UnionModel.h"
#include "model/UserActivityInfo.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMessageTip.h"
#include "ui/KvSprite.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Touch.h"

#include <cmath>
#include <ctime>

namespace Korvane {

namespace {

// Builds the main menu and turns its presses into windows, requests or a toolbar of items. init
// makes the buttons first and registers their locks last. Some presses open a window at once;
// others make this layer the listener of a model, send a request and open the window when the
// answer calls back. Gifts and contests share one toolbar, which is cleared and refilled each time
// it is shown. Changes in what is visible end in resetBottuon, which closes the gaps between the
// top icons and rechecks the gifts.
const char* const kTag = "KvFirstMenuLayer";
constexpr int kToolbarZ = 100;
// Lock ids of the presses, 0 for none.
constexpr unsigned kBottomLocks[] = {0, 104001, 147001, 0};
// Each entry belongs to the button of the same index, so m_right[1] takes 111001. Reordering the
// buttons means reordering these tables too.
constexpr unsigned kRightLocks[] = {0, 111001, 109001, 110001};
constexpr unsigned kRoundLocks[] = {0, 107001, 0, 0};
constexpr unsigned kTopLocks[] = {0, 0, 201001, 0, 0, 143001, 152001, 0, 0, 0};
constexpr unsigned kContestLocks[] = {149001, 146001, 136001, 142001};
constexpr unsigned kCheckinsLocks[] = {145001, 205071};
// The windows of the pages, by page.
constexpr int kGeneralPages[] = {KvHubSeams::kGeneral,        KvHubSeams::kGeneralEquip,
                                 KvHubSeams::kGeneralRecruit, KvHubSeams::kGeneralBuy,
                                 KvHubSeams::kGeneralTrain,   KvHubSeams::kGeneralSoul};
// createEquipPanel checks its page against 3, the last index here, so a longer list needs that
// bound raised as well.
constexpr int kEquipPages[] = {KvHubSeams::kEquip, KvHubSeams::kEquipCompose, KvHubSeams::kEquipStar,
                               KvHubSeams::kEquipBaptize};
constexpr int kLegionPages[] = {KvHubSeams::kLegion, KvHubSeams::kSoldier, KvHubSeams::kSoldierTrain};
constexpr int kEventRewards[] = {KvHubSeams::kEventRewards1, KvHubSeams::kEventRewards2,
                                 KvHubSeams::kEventRewards10};
// 18 hours less a second: a receive time older than this at login leaves the gift free at any hour.
constexpr int kActionGiftSpan = 64799;

// The text with its first "%s" filled by hand, so that no table text is used as a format.
std::string fill(const std::string& text, const std::string& value) {
    // "Wait for %s" with "gold" gives "Wait for gold", the + 2 skipping the marker. A text without
    // a marker comes back unchanged.
    const std::size_t at = text.find("%s");
    return at == std::string::npos ? text : text.substr(0, at) + value + text.substr(at + 2);
}

std::tm localNow() {
    const std::time_t now = static_cast<std::time_t>(eng::Clock::unixTime());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

KvFirstMenuLayer* KvFirstMenuLayer::create() {
    auto* layer = new KvFirstMenuLayer();
    return eng::finishCreate(layer, layer->init());
}

KvFirstMenuLayer::~KvFirstMenuLayer() {
    // The toolbar items and the tip were retained when made, apart from any parent, so those
    // references are given up here.
    for (eng::Node*& item : m_gift)
        eng::clearRef(item);
    for (KvButton*& item : m_contest)
        eng::clearRef(item);
    eng::clearRef(m_giftTip);
    // The models are shared and keep a pointer to this layer. Each pointer is cleared only while
    // it still names this layer, so the registration of another listener is left alone.
    if (LeagueGiftInfo::instance()->listener == this) LeagueGiftInfo::instance()->listener = nullptr;
    if (FriendInfoList::instance()->listener == this) FriendInfoList::instance()->listener = nullptr;
    if (LoginGiftInfoList::instance()->listener == this) LoginGiftInfoList::instance()->listener = nullptr;
    MailModelList* mail = MailModelList::instance();
    if (mail->newMailListener == this) mail->newMailListener = nullptr;
    if (mail->outcomeListener == this) mail->outcomeListener = nullptr;
    if (UserActivityInfo::instance()->m_listener == this) UserActivityInfo::instance()->m_listener = nullptr;
    if (ReceiveGiftInfo::instance()->listener == this) ReceiveGiftInfo::instance()->listener = nullptr;
    KvHttpPost1::instance()->destroy(this);
}

// Uses one picture for all three button states and sends presses to onButtonClick. A missing
// picture is logged and gives null, so callers must check the result. With a null parent the
// button is left for the caller to attach.
KvButton* KvFirstMenuLayer::makeButton(const char* format, int index, eng::Node* parent) {
    std::string name = KvString::format(format, index)->getCString();
    KvButton* button = KvButton::buttonWithImages(name.c_str(), name.c_str(), name.c_str(), "com_click.wav");
    if (!button) {
        eng::logWarning(kTag, "no picture %s", name.c_str());
        return nullptr;
    }
    button->m_delegate = this;
    if (parent) parent->addChild(button, 1);
    return button;
}

bool KvFirstMenuLayer::init() {
    if (!KvMenuLayer::init()) return false;
    const eng::Size win = getContentSize();
    for (int i = 0; i < kDrawerButtons; ++i) {
        m_bottom[i] = makeButton("first_a3_%d.png", i, nullptr);
        m_right[i] = makeButton("first_a2_%d.png", i, nullptr);
        if (m_bottom[i]) m_bottom[i]->setTag(1);
        if (m_right[i]) m_right[i]->setTag(1);
    }
    // Bottom items go in from the highest index down and right items from 0 up, so m_bottom[0] is
    // the last of its drawer to be added.
    for (int i = kDrawerButtons - 1; i >= 0; --i)
        m_menuButton->addBottomItem(m_bottom[i]);
    m_menuButton->arrayBottomItem();
    for (int i = 0; i < kDrawerButtons; ++i)
        m_menuButton->addRightItem(m_right[i]);
    m_menuButton->arrayRightItem();

    m_infoBar = KvUserInfoBar::create(this);
    // The info bar is required, since the share button below is placed by its height.
    if (!m_infoBar) return false;
    m_infoBar->setPosition(eng::Point(0, win.height));
    addChild(m_infoBar, 2);

    buildRoundCluster();
    buildTopIcons();
    buildToolbarItems();

    m_share = makeButton("share.png", 0, this);
    if (m_share) {
        m_share->setAnchorPoint(eng::Point(0, 1));
        // The button's top left corner hangs 5 below the info bar: a window 480 high with a bar of
        // 60 gives y = 415.
        m_share->setPosition(eng::Point(5, win.height - m_infoBar->getContentSize().height - 5));
        m_share->setVisible(false);
    }
    if (m_backButton) m_backButton->setVisible(false);

    // This has to follow the builders, because registerLocks passes over buttons that are still
    // null, and their locks would not be checked.
    registerLocks();
    // These two listeners are set for as long as the layer lives; the others are set just before
    // the request they wait for.
    MailModelList::instance()->newMailListener = this;
    ReceiveGiftInfo::instance()->listener = this;
    return true;
}

void KvFirstMenuLayer::buildRoundCluster() {
    m_roundCluster = eng::Node::create();
    m_roundCluster->setPosition(eng::Point(0, 120));
    if (KvSprite* ground = KvSprite::spriteWithFrameName("first_a4_ground_1.png")) {
        m_roundCluster->setContentSize(ground->getContentSize());
        ground->setAnchorPoint(eng::Point(0, 0));
        m_roundCluster->addChild(ground);
    }
    addChild(m_roundCluster, 1);
    // The places form a diamond around (44, 42.5): index 0 is left, 1 top, 2 right and 3 bottom.
    const eng::Point places[kRoundButtons] = {{22, 42.5f}, {44, 64.5f}, {66, 42.5f}, {44, 20.5f}};
    for (int i = 0; i < kRoundButtons; ++i) {
        KvSprite* step = KvSprite::spriteWithFrameName("a4_03_02.png");
        if (step) {
            step->setPosition(places[i]);
            step->setVisible(false);
            m_roundCluster->addChild(step, 1);
        }
        if (KvSprite* ground = KvSprite::spriteWithFrameName("first_a4_ground_0.png")) {
            ground->setPosition(places[i]);
            m_roundCluster->addChild(ground, 1);
        }
        m_round[i] = makeButton("first_a4_%d.png", i, m_roundCluster);
        if (!m_round[i]) continue;
        m_round[i]->setZOrder(2);
        m_round[i]->setPosition(places[i]);
        // The step picture travels as the button's user data, so resetBottuon can show it in place
        // of a hidden button. It may be null.
        m_round[i]->setUserData(step);
    }
    // The badge hangs on the mail button. Without that button m_mailBadge stays unset, and
    // HaveMailBack then does nothing.
    if (!m_round[0]) return;
    KvSprite* badge = KvSprite::spriteWithFrameName("newMailpanel.png");
    if (!badge) return;
    badge->setTag(kBadgeTag);
    badge->setScale(0.8f);
    badge->setAnchorPoint(eng::Point(0, 0));
    badge->setPosition(eng::Point(15, 15));
    // Stays hidden until HaveMailBack finds at least one mail.
    badge->setVisible(false);
    MailModelList* mail = MailModelList::instance();
    eng::LabelTTF* count = eng::LabelTTF::create(
        KvString::format("%d", mail->getSystemMailNum() + mail->getUserMailNum())->getCString(), "Helvetica",
        10);
    // HaveMailBack finds the label again by this tag to change the number.
    count->setTag(kBadgeLabelTag);
    count->setPosition(eng::Point(8.5f, 8.5f));
    badge->addChild(count);
    m_round[0]->addChild(badge, 3);
    m_mailBadge = badge;
}

// Works in two passes: the first makes the icons and learns the ring size, the second places them.
// topSlot needs that size, so nothing can be placed earlier.
void KvFirstMenuLayer::buildTopIcons() {
    for (int i = 0; i < kTopIcons; ++i) {
        KvSprite* ring = KvSprite::spriteWithFrameName("first_a1_ring.png");
        if (ring) {
            m_ringSize = ring->getContentSize();
            addChild(ring, 1);
        }
        // This icon is a button inside an award wrapper. m_top keeps the inner button, which is
        // what a press reports, while m_unionGift keeps the wrapper, which is what gets moved or
        // hidden.
        if (i == kUnionGiftIcon) {
            std::string name = KvString::format("first_a1_%d.png", i)->getCString();
            m_unionGift = KvAwardBtn::create(name.c_str());
            if (m_unionGift) {
                m_unionGift->setBigAnimation();
                m_unionGift->getButton()->m_delegate = this;
                addChild(m_unionGift, 2);
                m_top[i] = m_unionGift->getButton();
            }
        } else {
            m_top[i] = makeButton("first_a1_%d.png", i, this);
            if (m_top[i]) m_top[i]->setZOrder(2);
        }
        if (m_top[i]) {
            // The ring is a sibling of the icon and not its child, so it is kept as user data for
            // moving and hiding along with it. A ring whose icon is missing is hidden for good.
            m_top[i]->setUserData(ring);
        } else if (ring) {
            ring->setVisible(false);
        }
    }
    // Slots are counted apart from icon numbers, so a missing icon leaves no gap in the row.
    int slot = 0;
    for (int i = 0; i < kTopIcons; ++i) {
        eng::Node* node = getTopNode(i);
        if (!node) continue;
        const eng::Point at = topSlot(slot++);
        node->setPosition(at);
        if (auto* ring = static_cast<eng::Node*>(m_top[i]->getUserData())) ring->setPosition(at);
    }
}

// Makes the gift and contest items without a parent. They are retained because they come and go
// with the toolbar's contents and must outlive each clearing.
void KvFirstMenuLayer::buildToolbarItems() {
    for (int i = 0; i < kGiftItems; ++i) {
        eng::Node* item = nullptr;
        if (i == kUnionGiftItem || i == kActionGiftItem || i == kOnlineGiftItem) {
            std::string name = KvString::format("first_a1_4_1_%d.png", i)->getCString();
            KvAwardBtn* award = KvAwardBtn::create(name.c_str());
            if (award) {
                award->getButton()->m_delegate = this;
                // The inner button needs the tag as well as the wrapper, since onButtonClick
                // receives the inner one and passes its tag on as the gift index.
                award->getButton()->setTag(i);
                item = award;
            }
            // This and the next pointer are extra names for wrappers kept alive through m_gift,
            // and are not retained separately.
            if (i == kActionGiftItem) m_actionGift = award;
            if (i == kOnlineGiftItem) m_onlineGift = award;
        } else if (i == 5) {
            // Item 5, which opens the check-ins, takes its picture from outside the numbered
            // series.
            item = makeButton("a1_04_16.png", 0, nullptr);
        } else {
            item = makeButton("first_a1_4_1_%d.png", i, nullptr);
        }
        if (!item) continue;
        item->setTag(i);
        item->retain();
        m_gift[i] = item;
    }
    for (int i = 0; i < kContestItems; ++i) {
        m_contest[i] = makeButton("first_a1_4_2_%d.png", i, nullptr);
        if (m_contest[i]) m_contest[i]->retain();
    }
}

// Hands each button to Errand under its lock id. Entries of 0 and buttons that were not made are
// passed over.
void KvFirstMenuLayer::registerLocks() {
    Errand* errand = Errand::instance();
    for (int i = 0; i < kDrawerButtons; ++i) {
        if (kBottomLocks[i] && m_bottom[i]) errand->checkGuideButton(kBottomLocks[i], m_bottom[i]);
        if (kRightLocks[i] && m_right[i]) errand->checkGuideButton(kRightLocks[i], m_right[i]);
    }
    for (int i = 0; i < kRoundButtons; ++i)
        if (kRoundLocks[i] && m_round[i]) errand->checkGuideButton(kRoundLocks[i], m_round[i]);
    for (int i = 0; i < kTopIcons; ++i)
        if (kTopLocks[i] && getTopNode(i)) errand->checkGuideButton(kTopLocks[i], getTopNode(i));
    for (int i = 0; i < kContestItems; ++i)
        if (m_contest[i]) errand->checkGuideButton(kContestLocks[i], m_contest[i]);
    // Two lock ids govern the same check-ins button, so both are checked against it.
    for (unsigned lock : kCheckinsLocks)
        if (m_gift[5]) errand->checkGuideButton(lock, m_gift[5]);
    errand->registerGuideData(205023, 0, m_right[2]);
    errand->registerGuideData(111001, 0, m_right[1]);
    errand->registerGuideData(113001, 0, m_right[0]);
    errand->registerGuideData(110001, 0, m_right[3]);
    errand->registerGuideData(122001, 0, getOfficerButton());
}

KvButton* KvFirstMenuLayer::getTopIcon(int i) const {
    return i >= 0 && i < kTopIcons ? m_top[i] : nullptr;
}

// Returns the node to move or hide, which for the union gift is the wrapper. Use getTopIcon for
// the button that a press reports.
eng::Node* KvFirstMenuLayer::getTopNode(int i) const {
    if (i == kUnionGiftIcon) return m_unionGift;
    return getTopIcon(i);
}

// Unwraps an award item to its inner button, so a press can be compared with wrapped and plain
// items alike. Gives null when the item is missing.
KvButton* KvFirstMenuLayer::getGiftButton(int i) const {
    eng::Node* item = getGiftItem(i);
    if (auto* award = dynamic_cast<KvAwardBtn*>(item)) return award->getButton();
    return dynamic_cast<KvButton*>(item);
}

KvButton* KvFirstMenuLayer::getOfficerButton() const {
    return m_infoBar ? m_infoBar->getOfficerButton() : nullptr;
}

// Fills rows of five from the right edge leftwards, then downwards. With an 800 by 480 window and
// rings of 60 by 60, slot 0 is at (765, 447); slot 6 is the second place in the second row, at
// (697, 384). Fractions are cut to land on whole points.
eng::Point KvFirstMenuLayer::topSlot(int slot) const {
    const eng::Size win = getContentSize();
    const float rw = m_ringSize.width;
    const float rh = m_ringSize.height;
    const float x = win.width - (rw / 2 + 5) - static_cast<float>(slot % 5) * (rw + 8);
    const float y = win.height - rh / 2 - 3 - static_cast<float>(slot / 5) * (rh + 3);
    return eng::Point(std::trunc(x), std::trunc(y));
}

void KvFirstMenuLayer::resetBottuon() {
    m_menuButton->arrayBottomItemVisible();
    m_menuButton->arrayRightItemVisible();
    m_menuButton->closeJust();
    m_menuButton->expand();
    // Hidden before the loop below, so that up to level 2 the daily icon takes no slot.
    if (eng::Node* daily = getTopNode(kDailyActivityIcon))
        if (UserData::instance()->getLv() <= 2) daily->setVisible(false);
    int slot = 0;
    for (int i = 0; i < kTopIcons; ++i) {
        eng::Node* node = getTopNode(i);
        if (!node) continue;
        auto* ring = static_cast<eng::Node*>(m_top[i]->getUserData());
        // The ring follows its icon even when the icon is hidden, or an empty ring would be left
        // behind.
        if (ring) ring->setVisible(node->isVisible());
        if (!node->isVisible()) continue;
        const eng::Point at = topSlot(slot++);
        node->setPosition(at);
        if (ring) ring->setPosition(at);
    }
    for (KvButton* round : m_round) {
        if (!round) continue;
        // The step picture and the round button take turns: one shows when the other is hidden.
        if (auto* step = static_cast<eng::Node*>(round->getUserData())) step->setVisible(!round->isVisible());
    }
    GiftIsGanget();
}

void KvFirstMenuLayer::dealActiveBtn() {
    if (eng::Node* daily = getTopNode(kDailyActivityIcon))
        Errand::instance()->checkGuideButton(143001, daily);
    ActivityListModel* events = ActivityListModel::instance();
    // Icon 7 depends on one event type and is handed to the model. Icons 8 and 9 each depend on
    // several types, so their answers are gathered here first.
    events->getHaveActive(20, m_top[7]);
    // The paid-gold icon opens the single-payment event (39) too.
    const bool paid = events->getHaveActive(19, nullptr) || events->getHaveActive(39, nullptr);
    if (m_top[8]) m_top[8]->setVisible(paid);
    bool contest = false;
    // The model call stands before the "or", so it is made for each type from 30 to 34 even after
    // one was found.
    for (int type = 30; type <= 34; ++type)
        contest = events->getHaveActive(type, nullptr) || contest;
    if (m_top[9]) m_top[9]->setVisible(contest);
    // Comes last, because the packing works from the visibility settled above.
    resetBottuon();
}

// Tells whether the action gift can be taken. A receive time of 0, or one long enough before
// login, frees it at once; otherwise the hour of the last receipt is compared with the hour now.
bool KvFirstMenuLayer::actionIsCanget() const {
    UserData* user = UserData::instance();
    const int received = user->getReceiveActionTime();
    if (received == 0 || static_cast<long long>(user->getServerTimeAtLogin()) - received > kActionGiftSpan)
        return true;
    const std::tm now = localNow();
    const long long elapsed = static_cast<long long>(user->getServerTime()) - received;
    // Finds the clock hour of the last receipt. At 14:30 with 5 hours 40 minutes gone, 14 - 5
    // gives 9, and as 40 is more than 30 it drops to 8, for 08:50. At 01:00 with 3 hours gone, -2
    // becomes 22.
    long long hour = now.tm_hour - elapsed / 3600;
    if ((elapsed % 3600) / 60 > now.tm_min) --hour;
    if (hour < 0) hour += 24;
    // A receipt in hour 11 or earlier frees the gift from 13:00, and one in hour 17 or earlier
    // frees it from 19:00. The 08:50 receipt above therefore passes at 14:30.
    return (hour <= 11 && now.tm_hour > 12) || (hour <= 17 && now.tm_hour > 18);
}

bool KvFirstMenuLayer::inLinegiftIsGanget(std::int32_t timer) const {
    if (ReceiveGiftInfo::instance()->getBagState() != 1) return false;
    UserData* user = UserData::instance();
    // The timer is in server time, so the gap between the two clocks at login shifts it to local
    // time. Timer 1000, local 950 and server 900 at login, and a clock now at 1040 leave 10
    // seconds. The timer is widened first, so the sum is done in 64 bits.
    const long long left = static_cast<long long>(timer) + user->getLocalTimeAtLogin() -
                           user->getServerTimeAtLogin() - eng::Clock::unixTime();
    return left <= 0;
}

// One ready gift out of the three kinds is enough to mark the icon. The result is 1 either way and
// says nothing about readiness.
int KvFirstMenuLayer::GiftIsGanget() {
    const bool ready = actionIsCanget() || LeagueGiftInfo::instance()->isHave() ||
                       inLinegiftIsGanget(ReceiveGiftInfo::instance()->getBagTime());
    if (m_unionGift) m_unionGift->setShow(true, ready);
    return 1;
}

// Creates the toolbar on first use. After a failed creation it returns null and the next call
// tries again.
KvToolsBar* KvFirstMenuLayer::toolbar() {
    if (!m_toolsBar) {
        m_toolsBar = KvToolsBar::create();
        if (m_toolsBar) addChild(m_toolsBar, kToolbarZ);
    }
    return m_toolsBar;
}

// Needs an existing toolbar, so callers go through toolbar() first and fill it before this call. A
// null node leaves the bar where it was.
void KvFirstMenuLayer::showToolbar(eng::Node* under) {
    m_toolsBar->array();
    m_toolsBar->setVisible(true);
    if (under)
        m_toolsBar->setPosition(
            eng::Point(under->getPositionX(), under->getPositionY() - under->getContentSize().height / 2));
}

void KvFirstMenuLayer::PostLeagueGift(bool waiting) {
    if (!toolbar()) return;
    // The contest list uses the same bar, so its items must go before the gifts are added.
    m_toolsBar->clear();
    for (int i = 0; i < kGiftItems; ++i) {
        // With waiting false the union gift is left out and the other gifts are still offered.
        if (i == kUnionGiftItem && !waiting) continue;
        onPackageWithAwards(i);
    }
    showToolbar(m_unionGift);
}

void KvFirstMenuLayer::onPackageWithAwards(int index) {
    eng::Node* item = getGiftItem(index);
    // A hidden item is not offered, so an item hidden by its lock stays out of the bar.
    if (!item || !item->isVisible() || !m_toolsBar) return;
    if (index == kActionGiftItem) {
        if (!actionIsCanget()) return;
        m_actionGift->setDelegateType(UserData::RECEIVE_ACTION_TIME);
    } else if (index == kOnlineGiftItem) {
        ReceiveGiftInfo* heart = ReceiveGiftInfo::instance();
        // State 1 is enough to list the online gift even while its time is still running; the item
        // is then given the time to count.
        if (heart->getBagState() != 1) return;
        m_onlineGift->startTime(heart->getBagTime());
    } else if (index == kUnionGiftItem) {
        if (auto* award = dynamic_cast<KvAwardBtn*>(item)) award->setShow(true, true);
    }
    m_toolsBar->addItem(item);
}

void KvFirstMenuLayer::onPackageWithKvWaiting(int index) {
    // Presses are off while the claim runs. Every way out must turn them on again: onWaitingOver
    // does so after an answer, and the branch below when the box cannot be built.
    setTouchEnabled(false);
    auto* box = new KvWaiting();
    // The box carries the gift index in its tag.
    box->setTag(index);
    const std::string what = commonText(KvString::format("awards_%d", index)->getCString());
    const std::string text = fill(commonText("wait_awardsget"), what);
    box->m_owner = this;
    if (!eng::finishCreate(box, box->init(text.c_str()))) {
        setTouchEnabled(true);
        return;
    }
    box->showInScene(true);
}

void KvFirstMenuLayer::onWaitingOver(KvWaiting* waiting, WaitBack* back) {
    (void)waiting;
    // Comes before the null check, so the menu takes touches again even when no answer arrived.
    setTouchEnabled(true);
    if (!back) return;
    KvMessageTip::showWithMessage(KvMessageTipSuccess, "", back->message.c_str());
    // A claim changes what is left to take, so the union gifts and the heartbeat are both asked
    // for again.
    LeagueGiftInfo::instance()->listener = this;
    LeagueGiftInfo::instance()->onPostLeagueGift();
    ReceiveGiftInfo::instance()->ispostUserHeartbeat(true);
}

std::string KvFirstMenuLayer::getGiftName(int id) const {
    KvDBReader* row = KvDatabase::shareDataBase()->executeReader(
        "select name from online_gift_bag where id=?", {KvDatabase::Value(id + 1)});
    if (!row || !row->next()) return "";
    return row->getString("name");
}

void KvFirstMenuLayer::HaveMailBack() {
    if (!m_mailBadge) return;
    // Hidden first, so that the early return for no mail leaves no badge behind.
    m_mailBadge->setVisible(false);
    MailModelList* mail = MailModelList::instance();
    const int first = mail->getSystemMailNum();
    const int second = mail->getUserMailNum();
    if (first < 1 && second < 1) return;
    // Only growth in system mail brings the tip. With 2 seen before, 3 system mails and 1 user
    // mail show the tip and a badge of 4.
    if (first > m_mailNum) KvMessageTip::showWithMessage(KvMessageTipSuccess, "", commonText("NewEmail"));
    m_mailNum = first;
    if (auto* count = dynamic_cast<eng::LabelTTF*>(m_mailBadge->getChildByTag(kBadgeLabelTag)))
        count->setString(KvString::format("%d", first + second)->getCString());
    m_mailBadge->setVisible(true);
}

void KvFirstMenuLayer::touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    if (m_toolsBar && m_toolsBar->isVisible()) {
        for (eng::Touch* touch : touches) {
            // Measured in the bar's own space, so the edges are simply 0 and its size. One touch
            // outside is enough to close it.
            const eng::Point at = m_toolsBar->convertTouchToNodeSpace(touch);
            const eng::Size size = m_toolsBar->getContentSize();
            if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) {
                m_toolsBar->setVisible(false);
                break;
            }
        }
    }
    // The touch is still passed on after closing the bar, so the tap is not swallowed.
    KvMenuLayer::touchesBegan(touches, event);
}

void KvFirstMenuLayer::open(int window) {
    KvHubSeams::openers().call(window, KvFirstScene::current());
}

void KvFirstMenuLayer::createGeneralPanel(int page) {
    // A page out of range opens the first window, which keeps the index within the six entries of
    // kGeneralPages.
    if (page < 0 || page > 5) page = 0;
    open(kGeneralPages[page]);
}

void KvFirstMenuLayer::createEquipPanel(int page) {
    if (page < 0 || page > 3) page = 0;
    open(kEquipPages[page]);
}

void KvFirstMenuLayer::createLegionPanel(int page) {
    if (page < 0 || page > 2) page = 0;
    open(kLegionPages[page]);
}

void KvFirstMenuLayer::addCountry(std::vector<CountryInfo> countries) {
    KvHubSeams::countryJoining().call(0, this, std::move(countries));
}

void KvFirstMenuLayer::friendPanelOpened(KvDialogPanel* panel) {
    m_friendPanel = panel;
}

void KvFirstMenuLayer::onDialogPanelClose(KvDialogPanel* panel) {
    // Forgets the friend panel only when that very panel closes, so the pointer does not outlast
    // it.
    if (panel && panel == m_friendPanel) m_friendPanel = nullptr;
}

void KvFirstMenuLayer::onRelation(relation kind, bool success) {
    (void)success;
    // The friends window opens on the list's answer whatever the success flag says.
    if (kind == relation::GetFriend) open(KvHubSeams::kFriends);
}

void KvFirstMenuLayer::callbackLoginGift() {
    open(KvHubSeams::kLoginGift);
}

void KvFirstMenuLayer::onCallbackfunction(int operation, bool ok) {
    (void)ok;
    // Other mail operations may report here too; only the one requested by the mail button opens
    // the panel.
    if (operation != kMailPlayer) return;
    if (KvMailPanel* panel = KvMailPanel::create()) panel->showInParent(this, true);
}

void KvFirstMenuLayer::callbackUserActivity(bool ok) {
    if (ok) open(KvHubSeams::kDailyActivity);
}

void KvFirstMenuLayer::onCallbackUserHeart() {
    GiftIsGanget();
    // The fresh bag time restarts the countdown on the online gift item.
    if (m_onlineGift) m_onlineGift->startTime(ReceiveGiftInfo::instance()->getBagTime());
}

void KvFirstMenuLayer::onPackageWithDialog(const char* text, const char* first, const char* second, int tag) {
    KvDialog* dialog = KvDialog::dialogWithText(text, first, second, nullptr);
    if (!dialog) return;
    dialog->setDelegate(this);
    dialog->setTag(tag);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void KvFirstMenuLayer::onButtonClick(KvButton* button) {
    // Needed for the comparisons below as well: a button that could not be made is null, and a
    // null press would match it.
    if (!button) return;
    // Looks two levels up, because an award's inner button sits in its wrapper and the wrapper
    // sits in the bar.
    const bool onToolbar =
        m_toolsBar && button->getParent() &&
        (button->getParent() == m_toolsBar || button->getParent()->getParent() == m_toolsBar);
    if (onToolbar) m_toolsBar->setVisible(false);
    // Gift claims are settled before the long chain and return, so they do not reach the base
    // class call at the end.
    if (button == getGiftButton(kUnionGiftItem) || button == getGiftButton(kActionGiftItem))
        return onPackageWithKvWaiting(button->getTag());
    if (button == getGiftButton(kOnlineGiftItem)) {
        // While the online gift is still counting, a press shows the bag's name in place of
        // claiming it. The tip is made once, retained and used again.
        if (m_onlineGift && !m_onlineGift->isIdle()) {
            if (!m_giftTip) {
                m_giftTip = KvGiftTip::create();
                if (m_giftTip) m_giftTip->retain();
            }
            if (!m_giftTip) return;
            m_giftTip->setTipSpr(getGiftName(ReceiveGiftInfo::instance()->getBagID()));
            const eng::Size win = getContentSize();
            m_giftTip->show(eng::Point(win.width / 2, win.height / 2));
            return;
        }
        return onPackageWithKvWaiting(kOnlineGiftItem);
    }
    if (button == m_bottom[0]) {
        open(KvHubSeams::kBag);
    } else if (button == m_bottom[1]) {
        open(KvHubSeams::kTactics);
    } else if (button == m_bottom[2]) {
        open(KvHubSeams::kTrader);
    } else if (button == m_bottom[3]) {
        // A fresh window each time, so it opens on its first tab with the settings as they stand.
        KvSetPanel::freeInstance();
        if (KvSetPanel* panel = KvSetPanel::instance()) panel->showInParent(this, true);
    } else if (button == m_right[0]) {
        createGeneralPanel(0);
    } else if (button == m_right[1]) {
        createEquipPanel(0);
    } else if (button == m_right[2]) {
        createLegionPanel(0);
    } else if (button == m_right[3]) {
        open(KvHubSeams::kSkills);
    } else if (button == m_round[0]) {
        // The listener is set before the request, so the answer finds this layer even if it comes
        // at once. The friend, gift and activity requests below keep the same order.
        MailModelList::instance()->outcomeListener = this;
        MailModelList::instance()->onPostMailInfo(kMailPlayer, 1);
    } else if (button == m_round[1]) {
        UnionModel::instance()->openUnionBox();
    } else if (button == m_round[2]) {
        open(KvHubSeams::kRankings);
    } else if (button == m_round[3]) {
        FriendInfoList::instance()->listener = this;
        FriendInfoList::instance()->getFriendList();
    } else if (button == m_top[0]) {
        open(KvHubSeams::kEvents);
    } else if (button == m_top[1]) {
        open(KvHubSeams::kGoldExchange);
    } else if (button == m_top[2]) {
        if (toolbar()) {
            m_toolsBar->clear();
            // Contests hidden by their locks are left out of the bar.
            for (KvButton* item : m_contest)
                if (item && item->isVisible()) m_toolsBar->addItem(item);
            showToolbar(m_top[2]);
        }
    } else if (button == m_top[kUnionGiftIcon]) {
        LeagueGiftInfo::instance()->listener = this;
        LeagueGiftInfo::instance()->onPostLeagueGift();
    } else if (button == m_top[kQuestIcon]) {
        Errand::instance()->openTaskPanel(true);
    } else if (button == m_top[kDailyActivityIcon]) {
        UserActivityInfo::instance()->m_listener = this;
        UserActivityInfo::instance()->onPostgetEverydayErrand();
    } else if (button == m_top[6]) {
        open(KvHubSeams::kConsorts);
    } else if (button == m_top[7] || button == m_top[8] || button == m_top[9]) {
        // Icons 7, 8 and 9 map to entries 0, 1 and 2 of kEventRewards.
        open(kEventRewards[button == m_top[7] ? 0 : button == m_top[8] ? 1 : 2]);
    } else if (button == getOfficerButton()) {
        open(KvHubSeams::kOfficer);
    } else if (m_infoBar && button == m_infoBar->getVipButton()) {
        open(KvHubSeams::kVip);
    } else if (m_infoBar && button == m_infoBar->getAddButton()) {
        PayforAction::instance()->isPayforActionOk(true);
    } else if (button == m_share) {
        clickShareBt();
    } else if (button == m_contest[0]) {
        open(KvHubSeams::kPlayerContest);
    } else if (button == m_contest[1]) {
        open(KvHubSeams::kUnionContest);
    } else if (button == m_contest[2]) {
        KvFirstScene::Goto(23);
    } else if (button == m_contest[3]) {
        open(KvHubSeams::kArena);
    } else if (button == getGiftButton(0)) {
        open(KvHubSeams::kTopUp);
    } else if (button == getGiftButton(1)) {
        LoginGiftInfoList::instance()->listener = this;
        LoginGiftInfoList::instance()->onPostgetLoginReward();
    } else if (button == getGiftButton(5)) {
        open(KvHubSeams::kCheckins);
    }
    KvMenuLayer::onButtonClick(button);
}

} // namespace Korvane
