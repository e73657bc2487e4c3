// The feats shop panel.
#include "world/FeatsShopPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/GlobalConfig.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"
#include "world/FreatsItem.h"
#include "world/FreatsListNode.h"
#include "world/WorldArt.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include <cstdio>
#include <string>

namespace Korvane {

// Runs a small shop in which the player spends feats, driven by three requests: load the cards,
// refresh them for a fee, and buy one. init builds the widgets and sends the load request; clicks
// and card selections only post, and onHttpPostBack applies the results. The feats balance lives
// in UserData and the label is rewritten from it. Refreshing is enabled only while the shop holds
// no cards, so a purchase, which empties the list, makes it available again.
FeatsShopPanel::~FeatsShopPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool FeatsShopPanel::init() {
    const eng::Size size(eng::Director::instance()->getWinSize().width - 12, 288);
    if (!KvPanelV2::init(WorldArt::text("world_69"), size)) return false;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 18, 218))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(size.width / 2, 42);
        content->addChild(box);
    }
    m_refresh = KvButton::buttonWithImages("wars_award_up.png", "wars_award_down.png",
                                           "wars_award_disable.png", "com_click.wav");
    if (!m_refresh) return false;
    m_refresh->setPosition(size.width / 2, 20);
    m_refresh->m_delegate = this;
    content->addChild(m_refresh, 2);
    eng::LabelTTF* caption = WorldArt::label(WorldArt::text("world_39"), 10, eng::Color3B(240, 167, 40));
    caption->setAnchorPoint(eng::Point(0, 0.5f));
    caption->setPosition(size.width - 120, 20);
    content->addChild(caption, 2);
    m_feats = WorldArt::label("", 10, eng::Color3B(243, 234, 160));
    m_feats->setAnchorPoint(eng::Point(0, 0.5f));
    // Placed right after the caption, whose width depends on the text.
    m_feats->setPosition(caption->getPositionX() + caption->getContentSize().width + 2, 20);
    content->addChild(m_feats, 2);
    // The price shown and the price deducted after a refresh come from the same configuration
    // entry.
    m_cost = WorldArt::label(
        kvFormatText(WorldArt::text("world_40"), {GlobalConfig::getValueByName("refresh_feats_shop")}), 10,
        eng::Color3B(0, 255, 0));
    m_cost->setAnchorPoint(eng::Point(0, 0.5f));
    m_cost->setPosition(10, 20);
    content->addChild(m_cost, 2);
    m_list = FreatsListNode::create();
    if (!m_list) return false;
    // Makes the list report a chosen card to onFreatsListSel.
    m_list->m_delegate = this;
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->setPosition(30, 232);
    content->addChild(m_list, 1);
    // Sent last, because the reply writes to the feats label, the refresh button and the list.
    post(commandId(KvCommand::CountryGetFeatsShop));
    return true;
}

void FeatsShopPanel::post(int cmdId, const char* query) {
    KvHttpPost1::instance()->postToUrl(this, cmdId, query, nullptr, "");
}

void FeatsShopPanel::onButtonClick(KvButton* button) {
    if (button && button == m_refresh) post(commandId(KvCommand::CountryRefreshFeatsShop));
    KvPanelV2::onButtonClick(button);
}

void FeatsShopPanel::onFreatsListSel(FreatsItem* item) {
    if (!item) return;
    // Remembered because the purchase reply is only read for is_ok; the item's name and number for
    // the message come from here.
    m_taken = item->getCard();
    // Large enough for any int: 5 characters of "&pos=", at most 11 for the number and the
    // terminator make 17. Position 3 gives "&pos=3".
    char query[24];
    std::snprintf(query, sizeof query, "&pos=%d", m_taken.pos);
    post(commandId(KvCommand::CountryBuyFeatsShop), query);
}

// Applies the reply of whichever request succeeded. Each branch looks up its own member and stops
// before changing anything if it is absent.
void FeatsShopPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    UserData* user = UserData::instance();
    if (info->cmdId == commandId(KvCommand::CountryGetFeatsShop)) {
        static constexpr const char* kMember = "country|getfeatsshop";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("FeatsShopPanel", info->cmdId, kMember);
        RspGetFeatsShop rsp;
        rsp.decode(member);
        // The server's total replaces the local balance, and the label is read back from UserData
        // so that both show the same value.
        user->setWfeats(rsp.feats);
        m_feats->setString(std::to_string(user->getWfeats()));
        m_refresh->setIsEnable(!rsp.has_item);
        m_list->setRes(rsp.item);
        m_list->show();
    } else if (info->cmdId == commandId(KvCommand::CountryRefreshFeatsShop)) {
        static constexpr const char* kMember = "country|refreshfeatsshop";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("FeatsShopPanel", info->cmdId, kMember);
        RspRefreshFeatsShop rsp;
        rsp.decode(member);
        m_refresh->setIsEnable(!rsp.has_item);
        const int cost = replyToInt(GlobalConfig::getValueByName("refresh_feats_shop").c_str());
        // The refresh reply is not read for a total, so the fee is subtracted here: 500 feats and
        // a fee of 50 leave 450. The cost is widened before it is negated, since the lowest int
        // has no positive counterpart.
        user->setWfeats(addClamped(user->getWfeats(), -static_cast<long long>(cost)));
        m_feats->setString(std::to_string(user->getWfeats()));
        m_list->setRes(rsp.item);
        // A refresh brings its cards in through animShow, while loading and buying use the plain
        // show.
        m_list->animShow();
    } else if (info->cmdId == commandId(KvCommand::CountryBuyFeatsShop)) {
        static constexpr const char* kMember = "country|buyfeatsshop";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("FeatsShopPanel", info->cmdId, kMember);
        // Starts at 0, so a reply that stores no value counts as a refusal and the cards stay as
        // they are.
        int ok = 0;
        replyInt(member, "is_ok", ok);
        if (ok == 0) return;
        const std::string text = kvFormatText(WorldArt::text("world_9"),
                                              {getItemName(m_taken.item), std::to_string(m_taken.item.num)});
        const eng::Size size = getContentSize();
        // The middle of the panel, converted from its own coordinates to world coordinates.
        KvFloatMessage::showFloatMessageColorEx(
            convertToWorldSpace(eng::Point(size.width / 2, size.height / 2)), text.c_str(), 14,
            eng::Color3B(255, 255, 0));
        m_refresh->setIsEnable(true);
        // Buying one card clears the whole set, so the next purchase needs a refresh first.
        m_list->setRes({});
        m_list->show();
    }
}

} // namespace Korvane
