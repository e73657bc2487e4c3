// The levy page.
#include "item/MarketNode.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "item/MarketItem.h"
#include "item/MarketListNode.h"
#include "model/ClampedInt.h"
#include "model/DepotResInfo.h"
#include "model/Errand.h"
#include "model/KvHomeInfo.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

const char* marketText(const char* key) {
    return KvTextManage::instance()->get("market_CN.json", key);
}

// The capitalised spelling wins when the reply holds both; the result is null when it holds
// neither.
eng::Dictionary* levyMember(const eng::Dictionary* reply, const char* lower, const char* capital) {
    eng::Dictionary* block = replyObject(reply, capital);
    return block ? block : replyObject(reply, lower);
}

} // namespace

MarketNode* MarketNode::create() {
    auto* node = new MarketNode();
    return eng::finishCreate(node, node->init());
}

MarketNode::~MarketNode() {
    // Leaving the channel here keeps a late answer from being delivered to a page that no longer
    // exists.
    KvHttpPost1::instance()->destroy(this);
}

bool MarketNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 12;
    m_levy = KvButton::getCommonButtonV2(marketText("market_20"), 65538, "com_click.wav");
    if (!m_levy) return false;
    m_levy->m_delegate = this;
    m_levy->setPosition(width / 2, 32);
    addChild(m_levy, 1);
    m_list = MarketListNode::create();
    if (!m_list) return false;
    m_list->setPosition(13, 240);
    m_list->m_delegate = this;
    addChild(m_list, 1);
    eng::LabelTTF* hint = eng::LabelTTF::create(marketText("market_6"), "Arial", 10);
    hint->setColor(eng::Color3B(0, 255, 0));
    hint->setPosition(width / 2, 10);
    addChild(hint, 1);
    Errand* errand = Errand::instance();
    if (errand->isMarketGuide()) errand->registerGuideData(kLevyGuide, kGuideSub, m_levy);
    // Asked for once m_list exists, because the answer is written straight into it.
    getCommonUse();
    return true;
}

void MarketNode::getCommonUse() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotGetCommonUse, "", nullptr,
                                       marketText("market_21"));
}

void MarketNode::onMarketListSel(MarketItem* item) {
    (void)item;
}

void MarketNode::onButtonClick(KvButton* button) {
    if (button == m_levy) buyHandler();
}

// Makes one row per unit, in the order received, and rebuilds the list. Demand is the home city's
// need for the good times max_people_use of the player's VIP level, and is 0 while there is no
// home info.
void MarketNode::updataCommonUses(const std::vector<CommonUseUnit>& units) {
    UserData* user = UserData::instance();
    const int perHouse = user->getVIPInfo(user->getVipLv()).max_people_use;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    std::vector<MarketItemModel> models;
    for (const CommonUseUnit& unit : units) {
        MarketItemModel model;
        model.resourceId = unit.r_id;
        // The product is taken in 64 bits before it is narrowed: a need of 50000 times 60000 is
        // 3000000000, which an int cannot hold.
        model.demand =
            clampToInt(static_cast<long long>(home ? home->getNeedMaxResource(unit.r_id) : 0) * perHouse);
        model.limit = unit.max_num;
        models.push_back(model);
    }
    m_list->setRes(models);
    m_list->show();
    // Rows exist only after an answer and are replaced by each new one, so the first row is
    // registered here and not in init.
    Errand* errand = Errand::instance();
    if (errand->isMarketGuide() && !m_list->getItems().empty())
        errand->registerGuideData(kFirstRowGuide, kGuideSub, m_list->getItems()[0]);
}

// Goods that are not held or have no limit left are skipped without using up a number, so the
// add_res indices run from 0 without gaps. With 500 held of resource 7 and a limit of 300, the
// first pair reads add_res[0][0]=7&add_res[0][1]=300.
std::string MarketNode::levyQuery() const {
    std::string query;
    int n = 0;
    ResourceListModel* depot = ResourceListModel::instance();
    for (const MarketItemModel& model : m_list->getRes()) {
        const ResourceModel* held = depot->getResourceModel(model.resourceId);
        if (!held || held->num <= 0 || model.limit <= 0) continue;
        if (!query.empty()) query += "&";
        query += kvFormatInts("add_res[%d][0]=%d&add_res[%d][1]=%d",
                              {n, model.resourceId, n, std::min(held->num, model.limit)});
        ++n;
    }
    return query;
}

// Looks only at what is held and ignores the limits, which lets buyHandler tell why levyQuery came
// back empty.
bool MarketNode::isHaveSellRes() const {
    ResourceListModel* depot = ResourceListModel::instance();
    for (const MarketItemModel& model : m_list->getRes()) {
        const ResourceModel* held = depot->getResourceModel(model.resourceId);
        if (held && held->num > 0) return true;
    }
    return false;
}

void MarketNode::buyHandler() {
    const std::string query = levyQuery();
    if (!query.empty()) {
        // Must be noted before the request goes out: levyBack subtracts it from the balance in the
        // answer to find the gain.
        m_coinBeforeLevy = ResourceListModel::instance()->getCoin();
        // levyQuery joins its pairs without a leading separator, so the first "&" is added here.
        KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotDoLevy, ("&" + query).c_str(), nullptr, "");
    } else {
        // The first text is for a player who holds listed goods that the limits keep back, the
        // second for one who holds none of them.
        KvMessageTip::showWithMessage(KvMessageTipFailure, "",
                                      marketText(isHaveSellRes() ? "market_7" : "market_10"));
    }
    // The tutorial moves on after the press even when there was nothing to send.
    Errand* errand = Errand::instance();
    if (errand->isMarketGuide()) errand->guideStepFinish();
}

// Handles the answers to the list request and to the levy; other commands and unsuccessful
// requests are dropped without a message. An answer without the expected member brings up a dialog
// and leaves the rows and the player's data as they were.
void MarketNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const bool list = info->cmdId == commandId(KvCommand::DepotGetCommonUse);
    if (!list && info->cmdId != commandId(KvCommand::DepotDoLevy)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* block = list ? levyMember(reply, "depot|getcommonuse", "Depot|getCommonUse")
                                  : levyMember(reply, "depot|dolevy", "Depot|doLevy");
    if (!block) {
        eng::logWarning("MarketNode", "[Market] reply of %d lacks its member", info->cmdId);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    // Both kinds of answer are read as a list of units, so a levy also refreshes the rows with the
    // limits it returns.
    updataCommonUses(CommonUseUnit::readList(block));
    if (!list) levyBack(reply);
}

// The reply gives boom and skill points as gains, which are added to the user's totals, but coin
// as a balance, which has to be turned into a gain for the message.
void MarketNode::levyBack(const eng::Dictionary* reply) {
    eng::Dictionary* block = levyMember(reply, "depot|dolevy", "Depot|doLevy");
    int boom = 0;
    int skillPoint = 0;
    replyInt(block, "boom", boom);
    replyInt(block, "skill_point", skillPoint);
    UserData* user = UserData::instance();
    // The sum is formed in 64 bits so that a total near the int limit cannot wrap round before it
    // is clamped.
    user->setBoom(clampToInt(static_cast<long long>(user->getBoom()) + boom));
    user->setSkillPoint(clampToInt(static_cast<long long>(user->getSkillPoint()) + skillPoint));
    // The depot block names the balance after the levy; the player is shown what he gained.
    const int balance = getLevySilve(reply);
    // With 1000 coins before the levy and a balance of 1250 the gain is 250. A balance of 0 also
    // means that no coin entry was found, so it counts as no gain; a negative difference is shown
    // as 0 too.
    const int gained = balance > 0 ? clampToInt(static_cast<long long>(balance) - m_coinBeforeLevy) : 0;
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2),
                                       gainsText(boom, skillPoint, gained > 0 ? gained : 0).c_str(), 10,
                                       eng::Color3B(255, 255, 0));
}

// Amounts of 0 get no line, and the line break goes before each line but the first, so none
// trails. Boom 5, skill points 0 and coin 250 give two lines; three zeros give an empty text.
std::string MarketNode::gainsText(int boom, int skillPoint, int coin) {
    std::string text;
    auto add = [&text](const std::string& line) {
        if (!text.empty()) text += "\n";
        text += line;
    };
    if (boom != 0) add(kvFormatInts(marketText("market_22"), {boom}));
    if (skillPoint != 0) add(kvFormatInts(marketText("market_23"), {skillPoint}));
    if (coin != 0) add(kvFormatText("%s +%d", {commonText("Coin"), std::to_string(coin)}));
    return text;
}

// The member names are tried in order and the first one present decides: if its list is absent or
// has no coin entry the result is 0, and the later names are not tried.
int MarketNode::getLevySilve(const eng::Dictionary* reply) {
    const char* const members[] = {"depot|getdepotinfo", "Depot|getDepotInfo", "depot|getdepotresinfo",
                                   "depot|getdepotupresinfo", "Depot|getDepotUpResInfo"};
    for (const char* member : members) {
        eng::Dictionary* block = replyObject(reply, member);
        if (!block) continue;
        eng::Array* info = replyArray(block, "info");
        if (!info) return 0;
        for (eng::Ref* element : *info) {
            // Elements that do not hold an object are passed over, so one odd entry does not hide
            // the coin entry behind it.
            if (!replyIsObjectText(element)) continue;
            DepotResInfo entry;
            entry.decode(replyElementObject(element));
            if (entry.r_id == ResourceListModel::kCoin) return entry.num;
        }
        return 0;
    }
    return 0;
}

} // namespace Korvane
