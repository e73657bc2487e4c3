// The VIP window.
#include "quest/KvVipPanelV1.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "home/KvFirstScene.h"
#include "model/ClampedInt.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "quest/KvScrollDot1.h"
#include "quest/KvVip1Item.h"
#include "quest/KvVipPanel.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvUILayer.h"
#include "ui/KvUIRateLayer.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

using namespace RewardParts;

namespace {

constexpr float kHeight = 288;

struct VipProgress {
    int level = 0;
    int money = 0;
    // The recharge the next level needs; 0 at the top level.
    int nextNeed = 0;
    // Tests the need rather than the level, so it also keeps refresh from dividing by zero or by a
    // negative need.
    bool top() const { return nextNeed <= 0; }
};

// Takes a fresh snapshot of the player state on each call; nothing is cached, so refresh shows
// whatever UserData holds at that moment.
VipProgress progress() {
    UserData* user = UserData::instance();
    VipProgress p;
    p.level = user->getVipLv();
    p.money = user->getVipMoney();
    // Widened before the addition, because a level of 2147483647 plus one would overflow an int.
    const long long nextLevel = static_cast<long long>(p.level) + 1;
    const VIPInfo next = user->getVIPInfo(clampToInt(nextLevel));
    // A row counts only when it carries the level asked for. Any other row leaves the need at 0,
    // which top() reads as the last level; this also covers a next level that had to be clamped.
    p.nextNeed = next.lv == nextLevel ? next.need_money : 0;
    return p;
}

} // namespace

// Defined here rather than in a file of its own: a file with no screen in it counts as a record,
// which the lower layers link, and this one builds a screen.
void KvVipPanel::openVipPanel() {
    auto* panel = new KvVipPanelV1();
    panel->autorelease();
    // A window whose own parts failed still shows; one whose panel base failed has nothing to show.
    if (panel->init() || panel->getFrame()) panel->showInScene(true);
}

KvVipPanelV1::~KvVipPanelV1() {
    KvRCManager::releaseResources(this, false);
    // The flag is set at the very end of init, so a window whose base failed doesn't touch the
    // model here. A window that did register must be taken off, or the model would keep a pointer
    // to a destroyed listener.
    if (m_listening) ResourceListModel::instance()->destroy(this);
}

bool KvVipPanelV1::init() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(common("Charge"), eng::Size(width, kHeight))) return false;
    KvRCManager::cacheResource(this, "vip.png", "vip.plist", nullptr);
    eng::Node* body = box("com_box.png", eng::Size(width - 18, 250), eng::Point(0.5f, 0));
    body->setPosition(width / 2, 10);
    m_content->addChild(body);
    KvSprite* levelStrip = frameSprite("vip_level_d.png");
    levelStrip->setAnchorPoint(eng::Point(0.5f, 1));
    // The body box runs from 10 up to 260, and the strip hangs from its top edge at 260, so the
    // two tops line up. Move them together.
    levelStrip->setPosition(width / 2, 260);
    m_content->addChild(levelStrip);

    m_badgeBackground = frameSprite("vip_bg_1.png");
    m_badgeBackground->setPosition(36, 225);
    m_content->addChild(m_badgeBackground, 1);
    m_badge = frameSprite("vip_1.png");
    m_badge->setPosition(36, 218);
    m_content->addChild(m_badge, 2);

    // The bar may be null, so each later use tests it. Without it the progress label is centred on
    // x 60, the bar's left edge, and the numbers still show.
    m_bar = KvUIRateLayer::ratelayerWithFrameName("vip_load_2.png", "vip_load_3.png", 0, 0);
    if (m_bar) {
        m_bar->ignoreAnchorPointForPosition(false);
        m_bar->setAnchorPoint(eng::Point(0, 0));
        m_bar->setPosition(60, 223);
        m_content->addChild(m_bar, 1);
    }
    m_progressLabel = label("", 9, kYellow, eng::Point(0.5f, 0));
    m_progressLabel->setPosition(60 + (m_bar ? m_bar->getContentSize().width / 2 : 0), 221.5f);
    m_content->addChild(m_progressLabel, 2);
    eng::LabelTTF* levelCaption = label(common("vip_level"), 11, kPale, eng::Point(0, 0));
    levelCaption->setPosition(60, 235);
    m_content->addChild(levelCaption, 1);
    m_levelLabel = label("", 11, kGold, eng::Point(0, 0));
    m_levelLabel->setPosition(128, 235);
    m_content->addChild(m_levelLabel, 1);

    m_nextLine = KvColorLabel::label();
    // Four pieces in a fixed order: 0 and 2 are the constant texts, 1 and 3 start empty and are
    // filled by refresh with the missing amount and the next level's name. Adding or reordering a
    // piece here means changing the indexes there.
    if (m_nextLine) {
        m_nextLine->appendString(common("vip_nextlevel1"), kPale, 10);
        m_nextLine->appendString("", kGold, 10);
        m_nextLine->appendString(common("vip_nextlevel2"), kPale, 10);
        m_nextLine->appendString("", kGold, 10);
        m_nextLine->setAnchorPoint(eng::Point(0, 0));
        m_nextLine->setPosition(60, 207);
        m_content->addChild(m_nextLine, 1);
    }
    // Must come after the badge, bar, labels and next line are built, since refresh uses the badge
    // sprites and both labels without a null test.
    refresh();

    m_chargeButton = KvButton::buttonWithImages("vip_coin_buy_1.png", "vip_coin_buy_1.png",
                                                "vip_coin_buy_1.png", "com_click.wav");
    m_chargeButton->setPosition(width * 3 / 4, 250);
    m_chargeButton->m_delegate = this;
    m_content->addChild(m_chargeButton, 2);

    loadPages(width);
    ResourceListModel::instance()->listeners.push_back(this);
    m_listening = true;
    return true;
}

// Builds one page per usable entry, then the pager that shows them. A missing or malformed file
// gives an empty list, not a failed window: the header and the Charge button still work.
void KvVipPanelV1::loadPages(float width) {
    const eng::Size pageSize(width - 36, 178);
    std::vector<eng::Node*> pages;
    eng::Dictionary* file = KvJsonParser::jsonObjectFromFile("vip_right.json");
    KvString* list = file ? replyMember(file, "vip_right") : nullptr;
    eng::Array* entries = list ? KvJsonParser::readJsonObjectArray(list) : nullptr;
    if (!entries) eng::logWarning("KvVipPanelV1", "vip_right.json is missing or has no vip_right list");
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        auto* entry = dynamic_cast<eng::Dictionary*>(entries->objectAtIndex(i));
        if (!entry) {
            eng::logWarning("KvVipPanelV1", "vip_right entry %zu is not an object", i);
            continue;
        }
        int level = 0;
        replyInt(entry, "vip", level);
        KvVip1Item* page = KvVip1Item::create(level, pageSize);
        if (!page) continue;
        KvString* right = replyMember(entry, "right");
        eng::Array* lines = right ? KvJsonParser::readJsonArray(right) : nullptr;
        for (std::size_t j = 0; lines && j < lines->count(); ++j)
            if (auto* line = dynamic_cast<KvString*>(lines->objectAtIndex(j)))
                page->lines.push_back(line->getCString());
        // The lines must be in the page before this call, which is what lays them out. The page
        // then goes into both lists together, so a skipped entry shifts both alike and the pager's
        // page number stays a valid index into m_pages.
        page->setPage();
        m_pages.push_back(page);
        pages.push_back(page);
    }
    m_pager = KvScrollDot1::create(eng::Size(width - 36, 193), "com_box.png");
    if (!m_pager) return;
    m_pager->setList(pages);
    m_pager->setPosition(15, 10);
    m_pager->m_listener = this;
    m_content->addChild(m_pager, 1);
    // Fills the strip to the right of the pager at the pager's height. With a window 400 wide and
    // a pager 364 wide, the cover is 36 wide and starts at x 379.
    const eng::Size pager = m_pager->getContentSize();
    KvUILayer* cover = KvUILayer::create();
    if (cover) {
        cover->setContentSize(eng::Size(width - pager.width, pager.height));
        cover->setPosition(15 + pager.width, 10);
        m_content->addChild(cover, 1);
    }
}

// Redraws the whole header and can be called any number of times. Whatever one branch hides the
// other shows again, so a level change in either direction leaves no stale badge or line.
void KvVipPanelV1::refresh() {
    const VipProgress p = progress();
    const bool hasBadge = p.level > 0;
    m_badgeBackground->changImages(hasBadge ? "vip_bg_1.png" : "vip_bg_0.png");
    m_badge->setVisible(hasBadge);
    // The picture name comes from the level, so level 3 needs a frame called vip_3.png. Level 0
    // has no badge and only the grey-or-not background choice above applies.
    if (hasBadge) m_badge->changImages(("vip_" + std::to_string(p.level) + ".png").c_str());
    m_levelLabel->setString("VIP" + std::to_string(p.level));
    // At the top level there is no next level to divide by or to name: a full bar, no amount.
    if (p.top()) {
        if (m_bar) m_bar->setValue(100);
        m_progressLabel->setString(std::to_string(p.money));
        if (m_nextLine) m_nextLine->setVisible(false);
        return;
    }
    // The percentage is worked out in long long, because money times 100 leaves the int range
    // above 21474836. With 150 paid of 600 needed the bar gets 25; the division rounds down, so
    // 599 of 600 gives 99.
    if (m_bar) m_bar->setValue(static_cast<int>(static_cast<long long>(p.money) * 100 / p.nextNeed));
    m_progressLabel->setString(std::to_string(p.money) + "/" + std::to_string(p.nextNeed));
    if (m_nextLine) {
        m_nextLine->setVisible(true);
        // The amount still missing, 450 in the case of 150 paid of 600. It goes into piece 1 and
        // the next level's name into piece 3 of the line built in init.
        m_nextLine->setString(1,
                              (" " + std::to_string(static_cast<long long>(p.nextNeed) - p.money)).c_str());
        m_nextLine->setString(3, ("VIP" + std::to_string(static_cast<long long>(p.level) + 1)).c_str());
    }
}

void KvVipPanelV1::onButtonClick(KvButton* button) {
    // Any button except the close button starts a payment, so a button added to this window with
    // this delegate would do so too unless it is excluded here. The base still gets every click,
    // which it needs for closing.
    if (button && button != m_closeButton) startPaySdk(UserData::instance()->getUid());
    KvPanelV2::onButtonClick(button);
}

void KvVipPanelV1::onPageChanged(int page) {
    // The number is checked because it comes from the pager and may lie outside the list, for
    // example when there are no pages.
    if (page >= 0 && page < static_cast<int>(m_pages.size()))
        m_pages[static_cast<std::size_t>(page)]->setPage();
}

// Both payment callbacks end here, and a single payment may raise both. The flag is set before the
// call, so the wait is asked for once in the life of a window; nothing here clears it.
void KvVipPanelV1::askMoneyWait() {
    if (m_moneyWaitAsked) return;
    m_moneyWaitAsked = true;
    KvFirstScene::scene()->toWaitUpMoney();
}

void KvVipPanelV1::onChargeFinish(const char* text) {
    (void)text;
    askMoneyWait();
}

// The code is not examined, so leaving the payment screen asks for the wait whatever the outcome
// was.
void KvVipPanelV1::onChargePlatformLeaved(int code, const char* text) {
    (void)code, (void)text;
    askMoneyWait();
}

// Redraws on every code the model sends. Only the header depends on player state, so the privilege
// pages are left alone.
void KvVipPanelV1::onResourceListSel(unsigned char code) {
    (void)code;
    refresh();
}

} // namespace Korvane
