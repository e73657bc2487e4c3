// The trader window: the goods from commands 74 and 75, the countdown to the next renewal.
#include "item/TraderPanel.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvDataHelper.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "item/ItemParts.h"
#include "item/NowResInfo.h"
#include "item/TraderListNode.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <string>
#include <vector>

namespace Korvane {

namespace {

constexpr const char* kTable = "trader_CN.json";
// Member names a reply may carry, in both spellings. updateTrader() takes the first one present,
// so the order decides if a reply holds several.
const char* const kMembers[] = {"trader|gettrader", "Trader|getTrader", "trader|refreshtrader",
                                "Trader|refreshTrader"};

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}

int config(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}

} // namespace

TraderPanel::TraderPanel() {
    // Requested in the constructor so that the sheet is asked for before init() creates sprites by
    // frame name. The destructor releases it under the same owner.
    KvRCManager::cacheResource(this, "trader.pvr.ccz", "trader.plist", nullptr);
}

TraderPanel::~TraderPanel() {
    // Leaves the channel first, so that no reply is delivered to a panel that is being torn down.
    KvHttpPost1::instance()->destroy(this);
    stopCountdown();
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(kTable);
}

bool TraderPanel::init() {
    // The window is 12 px narrower than the screen and the body box another 18 px: a 480 px screen
    // gives 468 and 450.
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(text("trader_8"), eng::Size(width, 288))) return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(width - 18, 243);
    ItemParts::bodyBox(content, boxSize, eng::Point(width / 2, 10));
    m_clip = KvClipLayer::create();
    m_pager = KvXScrollLayer::create();
    if (!m_clip || !m_pager) return false;
    m_clip->setContentSize(boxSize);
    m_clip->setPosition(eng::Point(8, 10));
    content->addChild(m_clip, 1);
    m_pager->setAnchorPoint(eng::Point(0, 0));
    m_pager->setPosition(eng::Point(0, 0));
    m_clip->addChild(m_pager);
    // The first dot starts green because the pager opens on page 0; onScrollPageChanged() swaps
    // the pictures later.
    const char* dotFrames[kPages] = {"ui_point_green_15.png", "ui_point_gray_15.png"};
    for (int i = 0; i < kPages; ++i) {
        if ((m_dots[i] = KvSprite::spriteWithFrameName(dotFrames[i]))) {
            m_dots[i]->setPosition(eng::Point(width / 2 + (i == 0 ? -14.0f : 14.0f), 5));
            content->addChild(m_dots[i], 2);
        }
    }
    // The pages must exist before the fetch is sent, since updateTrader() writes into both lists
    // without checking them.
    initNode();
    getTrader();
    return true;
}

void TraderPanel::initNode() {
    const float pageWidth = m_size.width;
    const int vip = UserData::instance()->getVipLv();
    // Indexed by page, gold first and coin second. A player exactly at the configured level
    // already sees the button.
    const bool shown[kPages] = {vip >= config("refresh_trader_vip_lv"),
                                vip >= config("coin_refresh_trader_vip_lv")};
    const std::string times = kvFormatInts(text("trader_1"), {config("refresh_trader_time")});
    for (int i = 0; i < kPages; ++i) {
        eng::Node* page = eng::Node::create();
        page->setContentSize(eng::Size(pageWidth, m_size.height));
        page->setPosition(eng::Point(pageWidth * static_cast<float>(i), 0));
        m_pager->addChild(page);
        m_pages[i] = page;
        const std::string title = "businessman_title_" + std::to_string(i) + ".png";
        if (KvSprite* t = KvSprite::spriteWithFrameName(title.c_str())) {
            t->setPosition(eng::Point(35, 125));
            page->addChild(t);
        }
        m_lists[i] = TraderListNode::create();
        m_lists[i]->setPosition(eng::Point(71, 240));
        page->addChild(m_lists[i]);
        m_refresh[i] = KvButton::buttonWithImages("refresh_btn.png", "refresh_btn.png", "refresh_btn.png",
                                                  "com_click.wav");
        if (m_refresh[i]) {
            m_refresh[i]->m_delegate = this;
            m_refresh[i]->setPosition(eng::Point(pageWidth / 2 + 120, 17));
            // Below the level the button is hidden but still created, so m_refresh stays filled
            // and a later change only needs setVisible().
            m_refresh[i]->setVisible(shown[i]);
            page->addChild(m_refresh[i], 2);
        }
        m_times[i] = eng::LabelTTF::create(times, "Arial", 12);
        m_times[i]->setColor(eng::Color3B(0, 255, 0));
        m_times[i]->setPosition(eng::Point(pageWidth / 2 - 80, 17));
        page->addChild(m_times[i], 2);
        m_countdown[i] = eng::LabelTTF::create("", "Arial", 12);
        m_countdown[i]->setColor(eng::Color3B(255, 255, 0));
        m_countdown[i]->setAnchorPoint(eng::Point(0, 0.5f));
        // The times label is centred on its position, so half its width plus 4 px puts the
        // countdown just after it. With a 100 px label it starts 54 px right of that centre.
        m_countdown[i]->setPosition(
            eng::Point(pageWidth / 2 - 80 + m_times[i]->getContentSize().width / 2 + 4, 17));
        page->addChild(m_countdown[i], 2);
    }
    m_pager->m_paging = true;
    m_pager->m_pageCount = kPages;
    m_pager->m_pageWidth = static_cast<int>(pageWidth);
    m_pager->m_delegate = this;
    // The content spans both pages side by side, matching the page positions set in the loop.
    m_pager->setContentSize(eng::Size(pageWidth * kPages, m_size.height));
}

void TraderPanel::onScrollPageChanged(int page) {
    for (int i = 0; i < kPages; ++i)
        if (m_dots[i]) m_dots[i]->changImages(i == page ? "ui_point_green_15.png" : "ui_point_gray_15.png");
}

void TraderPanel::getTrader() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TraderGetTrader, "", nullptr, text("trader_9"));
}

void TraderPanel::refreshPress(int type) {
    const std::string query = "&type=" + std::to_string(type);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TraderRefreshTrader, query.c_str(), nullptr,
                                       text("trader_10"));
}

void TraderPanel::onButtonClick(KvButton* button) {
    // The null test matters: m_refresh may hold null for a button that could not be created, and a
    // null press would otherwise match it.
    if (button && button == m_refresh[kGoldPage]) {
        // With bnobuy set the gold refresh is sent at once, without the question about its price.
        if (SetFile::instance()->bnobuy) {
            refreshPress(2);
        } else {
            const std::string question = kvFormatInts(text("trader_4"), {config("refresh_trader_need_gold")});
            if (KvDialog* dialog = KvDialog::dialogWithText(question.c_str(), commonText("Ok"),
                                                            commonText("Cancel"), nullptr)) {
                dialog->addTitle(commonText("tip"));
                dialog->setTag(kRefreshTag);
                dialog->setDelegate(this);
                dialog->setModal(true);
                dialog->show(KvDialog::kMessageBoxZOrder);
            }
        }
    } else if (button && button == m_refresh[kCoinPage]) {
        refreshPress(1);
    }
    // The base class gets every press, including those handled above.
    KvPanelV2::onButtonClick(button);
}

void TraderPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Only the gold refresh asks for confirmation, so the type is fixed at 2.
    if (dialog && dialog->getTag() == kRefreshTag && index == 0) refreshPress(2);
}

void TraderPanel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    const bool fetch = info->cmdId == commandId(KvCommand::TraderGetTrader);
    if (!fetch && info->cmdId != commandId(KvCommand::TraderRefreshTrader)) return;
    if (info->status != PostInfo::Success) {
        // Only the end of a fetch clears the flag. A failed refresh leaves it alone, because the
        // fetch sent by the countdown may still be out.
        if (fetch) m_refetching = false;
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const char* own = fetch ? "trader|gettrader" : "trader|refreshtrader";
    const char* ownCap = fetch ? "Trader|getTrader" : "Trader|refreshTrader";
    if (!replyMember(reply, own) && !replyMember(reply, ownCap)) {
        eng::logWarning("TraderPanel", "[Trader] reply of %d lacks %s", info->cmdId, own);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        if (fetch) m_refetching = false;
        return;
    }
    updateTrader(reply);
}

// Shared by both commands: fills the two lists, then restarts the countdown from the renewal time
// in the reply. Without a known member it changes nothing.
void TraderPanel::updateTrader(const eng::Dictionary* reply) {
    const char* member = nullptr;
    for (const char* m : kMembers)
        if (replyMember(reply, m)) {
            member = m;
            break;
        }
    if (!member) return;
    eng::Dictionary* block = replyObject(reply, member);
    eng::Dictionary* trader = block ? replyObject(block, "user_trader") : nullptr;
    std::string goodsText;
    // Missing goods are only logged. The lists are still rebuilt, from an empty text, and the
    // countdown is still set.
    if (!trader || !replyText(trader, "now_res", goodsText))
        eng::logWarning("TraderPanel", "[Trader] %s has no goods", member);
    std::vector<NowResInfo> coin;
    std::vector<NowResInfo> gold;
    NowResInfo::readGoods(goodsText, coin, gold);
    m_lists[kGoldPage]->setRes(gold);
    m_lists[kCoinPage]->setRes(coin);
    m_lists[kGoldPage]->show();
    m_lists[kCoinPage]->show();
    int refreshAt = 0;
    if (trader) replyInt(trader, "time", refreshAt);
    // Seconds until renewal, computed in long long so the subtraction cannot overflow int. A
    // renewal at 1000 with server time 940 leaves 60.
    const long long left = static_cast<long long>(refreshAt) - UserData::instance()->getServerTime();
    // The flag is read before it is cleared, because the test below needs to know whether this
    // reply could answer the countdown's own fetch.
    const bool refetched = m_refetching;
    m_refetching = false;
    // Stopped before any restart, so a refresh during a running countdown leaves a single timer.
    stopCountdown();
    if (left <= 0 && refetched) {
        // The server still names a past renewal: asking again each second would only cover the
        // window with the waiting box, so the countdown ends at zero.
        m_remaining = 0;
        showCountdown();
        return;
    }
    // A past renewal seen for the first time counts as zero: the next tick then fetches once more,
    // with m_refetching set.
    m_remaining = left <= 0 ? 0 : static_cast<int>(left);
    startCountdown();
}

bool TraderPanel::isCounting() const {
    return isScheduled(static_cast<eng::SEL_SCHEDULE>(&TraderPanel::onSecondRun));
}

void TraderPanel::startCountdown() {
    schedule(&TraderPanel::onSecondRun, 1.0f);
}

void TraderPanel::stopCountdown() {
    unschedule(static_cast<eng::SEL_SCHEDULE>(&TraderPanel::onSecondRun));
}

void TraderPanel::showCountdown() {
    const char* shown = KvDataHelper::secToString(m_remaining < 0 ? 0 : m_remaining);
    for (eng::LabelTTF* label : m_countdown)
        if (label) label->setString(shown);
}

// Shows the value first and lowers it afterwards. Starting from 2, the ticks show 2, 1 and 0, and
// the third one sends the fetch, so the request leaves a second after the renewal time.
void TraderPanel::onSecondRun(float dt) {
    (void)dt;
    showCountdown();
    if (m_remaining > 0) {
        --m_remaining;
        return;
    }
    // The timer stops before the fetch, so one expiry sends one request; updateTrader() starts it
    // again. The flag is set before sending so that the reply finds it.
    stopCountdown();
    m_refetching = true;
    getTrader();
}

} // namespace Korvane
