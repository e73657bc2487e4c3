// The top-up reward window.
#include "quest/KvTopUpPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/TopUp.h"
#include "model/UserData.h"
#include "quest/KvTUBagItem.h"
#include "quest/KvTUBagItemList.h"
#include "quest/KvTUGoodItem.h"
#include "quest/KvVipPanel.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

using namespace RewardParts;

namespace {

// Runs the top-up window: a strip of tiers, a row of reward cells for the chosen tier, and the
// requests that load and claim them. Showing the window posts a request, and onHttpPostBack feeds
// the TopUp model, refills the items and selects the first tier. Box clicks and the strip's own
// reports both end in onPageChanged, which redraws everything that depends on the tier. A claim is
// followed by a reload, so the states shown come from the server's list and not from the click.
constexpr float kWidth = 468;
constexpr float kHeight = 288;
constexpr float kCellStep = 50;

} // namespace

KvTopUpPanel::~KvTopUpPanel() {
    // The panel hands itself to the post service as the receiver of replies, so it signs off there
    // before it goes.
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool KvTopUpPanel::init() {
    if (!KvPanelV2::init(common("Charge"), eng::Size(kWidth, kHeight))) return false;
    // The sheet is cached under the panel before the sprites below ask for their frames.
    KvRCManager::cacheResource(this, "topup.png", "topup.plist", nullptr);
    eng::Node* body = box("com_box.png", eng::Size(450, 260), eng::Point(0.5f, 0));
    body->setPosition(kWidth / 2, 5);
    m_content->addChild(body);
    struct Picture {
        const char* frame;
        float x;
        float y;
        bool mirrored;
    };
    const Picture pictures[] = {
        {"topup_ad.png", 235, 235, false},       {"topup_figure.png", 419, 247, false},
        {"topup_fireworks.png", 65, 240, false}, {"topup_reward_background.png", 235, 65, false},
        {"sale_add.png", 23, 167, false},        {"sale_add.png", 446, 167, true}};
    for (const Picture& picture : pictures) {
        KvSprite* sprite = frameSprite(picture.frame);
        sprite->setPosition(picture.x, picture.y);
        // A negative x scale flips the picture, so one image serves both edges of the window.
        if (picture.mirrored) sprite->setScaleX(-1);
        m_content->addChild(sprite, 1);
    }
    m_header = frameSprite("topup_header_1.png");
    m_header->setPosition(235, 95);
    m_content->addChild(m_header, 1);
    m_valueLabel = eng::LabelBMFont::create("0", "topup.fnt");
    // The label is optional: without the font the window still opens, and onPageChanged checks the
    // pointer before using it.
    if (m_valueLabel) {
        m_valueLabel->setAnchorPoint(eng::Point(0.5f, 0));
        m_valueLabel->setPosition(410, 45);
        m_content->addChild(m_valueLabel, 2);
    } else {
        eng::logWarning("KvTopUpPanel", "topup.fnt cannot be read: no value label");
    }
    m_needLine = KvColorLabel::label();
    if (m_needLine) {
        // The order of these five parts matters: onPageChanged rewrites parts 1 and 3, counted
        // from 0, which are the two yellow numbers.
        m_needLine->appendString(activityText("activity_12"), kGold, 10);
        m_needLine->appendString(withNumber(activityText("activity_13"), 500).c_str(), kYellow, 10);
        m_needLine->appendString(activityText("activity_14"), kGold, 10);
        m_needLine->appendString(withNumber(activityText("activity_13"), 1258).c_str(), kYellow, 10);
        m_needLine->appendString(activityText("activity_15"), kGold, 10);
        m_needLine->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_needLine->setPosition(195, 11.5f);
        m_content->addChild(m_needLine, 2);
    }
    m_vipButton = KvButton::buttonWithImages("first_a0_4_1.png", "first_a0_4_1.png", "first_a0_4_1.png",
                                             "com_click.wav");
    m_vipButton->setPosition(410, 25);
    m_vipButton->m_delegate = this;
    m_content->addChild(m_vipButton, 2);

    for (int n = 1; n <= kTiers; ++n) {
        KvTUBagItem* item = KvTUBagItem::create(n);
        if (!item) return false;
        item->getBoxButton()->m_delegate = this;
        item->getClaimButton()->m_delegate = this;
        // The item has no parent yet. It is autoreleased and joins the node tree only when setList
        // runs at the end of init.
        m_items.push_back(item);
    }
    m_cellStrip = eng::Node::create();
    m_cellStrip->setContentSize(eng::Size(350, 43));
    m_cellStrip->ignoreAnchorPointForPosition(false);
    // Centred at its anchor, so the row of cells stays in the middle when onPageChanged changes
    // the strip's width.
    m_cellStrip->setAnchorPoint(eng::Point(0.5f, 0));
    m_cellStrip->setPosition(205, 40);
    m_content->addChild(m_cellStrip, 2);
    for (int i = 0; i < kCells; ++i) {
        KvTUGoodItem* cell = KvTUGoodItem::create();
        if (!cell) return false;
        cell->setPosition(kCellStep * static_cast<float>(i), 0);
        m_cellStrip->addChild(cell);
        m_cells.push_back(cell);
    }
    m_strip = KvTUBagItemList::create(eng::Size(400, 112));
    if (!m_strip) return false;
    // Must be set before setList, which calls back into onPageChanged(0) at once. That call uses
    // m_header, m_items, m_cells and m_strip, so all of them have to exist by then. No tier is
    // loaded at that moment, so it only empties the cells.
    m_strip->m_listener = this;
    m_strip->ignoreAnchorPointForPosition(false);
    m_strip->setAnchorPoint(eng::Point(0.5f, 0));
    m_strip->setPosition(kWidth / 2, 108);
    m_content->addChild(m_strip, 2);
    m_strip->setList(m_items);
    return true;
}

void KvTopUpPanel::post(int command, const char* query, const char* waitKey) {
    // Passing the panel as the receiver brings the reply to onHttpPostBack, which tells the
    // requests apart by command.
    KvHttpPost1::instance()->postToUrl(this, command, query, nullptr, activityText(waitKey));
}

void KvTopUpPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    // With no tiers in the model the tier list is requested first, and its reply triggers the
    // state request. Otherwise the states alone are fetched again.
    if (TopUp::instance()->packs().empty())
        post(commandId(KvCommand::ActivityGetPaySpree), "", "activity_17");
    else
        post(commandId(KvCommand::SpreeGetSpreeInfo), "", "activity_16");
}

void KvTopUpPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_vipButton) {
        KvVipPanel::openVipPanel();
        // Acts as if the close button had been clicked, so this window closes through the base
        // class's usual path.
        KvPanelV2::onButtonClick(m_closeButton);
        return;
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (button == m_items[i]->getBoxButton()) return onPageChanged(static_cast<int>(i));
        if (button == m_items[i]->getClaimButton()) {
            const TopUpInfo* tier = m_items[i]->getInfo();
            // Until the first load an item has no tier, and so no type or position to send.
            if (!tier) return;
            // The claim names the tier by the item's own copy: type 2 and order 3 give
            // "&type=2&pos=3".
            const std::string query =
                "&type=" + std::to_string(tier->type) + "&pos=" + std::to_string(tier->order);
            return post(commandId(KvCommand::SpreeUseSpree), query.c_str(), "activity_18");
        }
    }
    KvPanelV2::onButtonClick(button);
}

void KvTopUpPanel::onPageChanged(int page) {
    if (page < 0 || page >= static_cast<int>(m_items.size())) return;
    // Pages count from 0 and header pictures from 1, so page 0 shows topup_header_1.png.
    m_header->changImages(("topup_header_" + std::to_string(page + 1) + ".png").c_str());
    m_strip->setSel(m_items[static_cast<std::size_t>(page)]);
    const TopUpInfo* tier = m_items[static_cast<std::size_t>(page)]->getInfo();
    if (!tier) {
        for (KvTUGoodItem* cell : m_cells)
            cell->setResNull();
        return;
    }
    // Rewards beyond the last cell are not shown, and cells beyond the last reward are emptied and
    // hidden.
    const std::size_t rewards = std::min(tier->rewards.size(), m_cells.size());
    for (std::size_t j = 0; j < m_cells.size(); ++j) {
        if (j < rewards) {
            m_cells[j]->setRes(tier->rewards[j]);
            m_cells[j]->setVisible(true);
        } else {
            m_cells[j]->setResNull();
            m_cells[j]->setVisible(false);
        }
    }
    // Subtracted as long long so that the difference cannot overflow before it is clamped. A need
    // of 500 with 120 paid leaves 380; with 600 paid it is -100, and the line is hidden.
    const int missing =
        clampToInt(static_cast<long long>(tier->needTopUp) - UserData::instance()->getVipMoney());
    if (m_needLine) {
        m_needLine->setVisible(missing >= 1);
        if (missing >= 1) {
            m_needLine->setString(1, withNumber(activityText("activity_13"), missing).c_str());
            m_needLine->setString(3, withNumber(activityText("activity_13"), tier->value).c_str());
        }
    }
    if (m_valueLabel) m_valueLabel->setString(std::to_string(tier->value));
    int used = static_cast<int>(rewards);
    // A general takes the cell after the rewards: with two rewards it goes to index 2, used
    // becomes 3 and the strip 150 wide.
    if (tier->generalId != 0) {
        const GeneralInfo general = GeneralListModel::instance()->getGeneralInfoById(tier->generalId);
        // With every cell taken by rewards the general has none to go to.
        if (general.id != 0 && used < kCells) {
            m_cells[static_cast<std::size_t>(used)]->setHero(general.name, general.pic_90_100());
            m_cells[static_cast<std::size_t>(used)]->setVisible(true);
        }
        used = std::min(used + 1, kCells);
    }
    m_usedCells = used;
    m_cellStrip->setContentSize(eng::Size(kCellStep * static_cast<float>(used), 43));
}

void KvTopUpPanel::onHttpPostBack(PostInfo* info) {
    // After a failed request the window keeps what it shows.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    TopUp* model = TopUp::instance();
    if (info->cmdId == commandId(KvCommand::ActivityGetPaySpree)) {
        eng::Dictionary* member = replyObject(reply, "activity|getpayspree");
        if (!member) return showBadDataBox();
        model->updateInfo(member);
        // The state request waits for the tier list, because updateInfo has to fill the model
        // before updateInfoGet works on it.
        post(commandId(KvCommand::SpreeGetSpreeInfo), "", "activity_16");
    } else if (info->cmdId == commandId(KvCommand::SpreeGetSpreeInfo)) {
        eng::Dictionary* member = replyObject(reply, "spree|getspreeinfo");
        if (!member) return showBadDataBox();
        model->updateInfoGet(member);
        const std::vector<TopUpInfo>& tiers = model->packs();
        if (tiers.size() > m_items.size())
            eng::logInfo("KvTopUpPanel", "%zu tiers listed; the first %zu are shown", tiers.size(),
                         m_items.size());
        // Bounded by both lists, as their lengths may differ. Each item copies its tier, so it
        // does not depend on the model's vector afterwards.
        for (std::size_t i = 0; i < m_items.size() && i < tiers.size(); ++i)
            m_items[i]->setRes(&tiers[i]);
        // Selects the first tier after every load, including the one that follows a claim, and
        // redraws the cells from the fresh data.
        onPageChanged(0);
    } else if (info->cmdId == commandId(KvCommand::SpreeUseSpree)) {
        eng::Dictionary* member = replyObject(reply, "spree|usespree");
        if (!member) return showBadDataBox();
        // Stays 0 unless the reply supplies a value, so a missing is_ok does not count as success.
        int ok = 0;
        replyInt(member, "is_ok", ok);
        // Takes the whole reply, not just the claim's member. The reload below runs whether or not
        // the claim succeeded.
        if (ok == 1) GeneralListModel::instance()->updateGenerals(reply);
        post(commandId(KvCommand::SpreeGetSpreeInfo), "", "activity_16");
    }
}

} // namespace Korvane
