// The exchange window: the offer from command 11, exchanges through command 8.
#include "item/GetColdToCoinPanel.h"

#include "item/ItemParts.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kTable = "market_CN.json";
constexpr const char* kOfferMember = "depot|getgoldtocoin";
constexpr const char* kExchangeMember = "depot|dogoldtocoin";
// Both ids are ints because onHttpPostBack compares them with the cmdId of a reply to tell an
// offer from an exchange.
constexpr int kOfferCmd = commandId(KvCommand::DepotGetGoldToCoin);
constexpr int kExchangeCmd = commandId(KvCommand::DepotDoGoldToCoin);
const eng::Color3B kGreen(0, 200, 0);

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}

// Builds a wrapped, coloured label, or gives null when no label can be made. The caller places it
// and adds it to a parent; showOffer tests for null before doing so.
KvColorLabel* wrapped(const std::string& line, const eng::Color3B& color, int wideChars, int size) {
    KvColorLabel* label = KvColorLabel::label();
    if (!label) return nullptr;
    label->setRealStr(line);
    label->appendStringAutoWrap(line.c_str(), wideChars, 1, color, size);
    return label;
}

} // namespace

// The picture sheet is cached under this panel before init runs, because init builds its buttons
// and ground from frames by name. The destructor releases it under the same key.
GetColdToCoinPanel::GetColdToCoinPanel() {
    KvRCManager::cacheResource(this, "GoldToCoin.png", "GoldToCoin.plist", nullptr);
}

// Undoes what the panel took, with the panel itself as the key: its place in the request channel,
// so that no late reply reaches a deleted delegate, then its sheet and its text table.
GetColdToCoinPanel::~GetColdToCoinPanel() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(kTable);
}

// Everything is laid out from the window width: at 480 the panel is 468 wide, the box 450, and the
// buttons centre on 234. The request for the offer goes out last, when the buttons and the batch
// size that showOffer uses are in place.
bool GetColdToCoinPanel::init() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(text("market_15"), eng::Size(width, 288))) return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(width - 18, 248);
    eng::Node* box = ItemParts::bodyBox(content, boxSize, eng::Point(width / 2, 10));
    if (KvSprite* ground = KvSprite::spriteWithFrameName("devote_ground.png")) {
        const float h = ground->getContentSize().height;
        // One factor scales both directions, so the picture keeps its proportions and ends 2 short
        // of the box height: a height of 123 gives 246 / 123 = 2. The test for h keeps a picture
        // without height from dividing by zero.
        if (h > 0) ground->setScale((boxSize.height - 2) / h);
        ground->setPosition(eng::Point(boxSize.width / 2, boxSize.height / 2));
        box->addChild(ground);
    }
    m_single = KvButton::buttonWithImages("devote_button_up.png", "devote_button_down.png",
                                          "devote_button_invalid.png", "com_click.wav");
    m_batch = KvButton::buttonWithImages("devote_button_batch_up.png", "devote_button_batch_down.png",
                                         "devote_button_batch_invalid.png", "com_click.wav");
    // Both buttons are required, as showBatchBtn and showOffer use them without a null test. The
    // hint below is optional and is tested wherever it is used.
    if (!m_single || !m_batch) return false;
    for (KvButton* b : {m_single, m_batch}) {
        b->m_delegate = this;
        b->setPosition(eng::Point(width / 2, 30));
        // Nothing is exchanged before the offer says how many exchanges are left.
        b->setIsEnable(false);
        content->addChild(b, 2);
    }
    m_batch->setVisible(false);
    m_vipHint = KvColorLabel::label();
    if (m_vipHint) {
        m_vipHint->setPosition(eng::Point(width / 2, 54));
        content->addChild(m_vipHint, 2);
    }
    // The batch size comes from the configuration. showOffer compares it with the exchanges left,
    // and doGoldToCoinFinishHandler multiplies the gains of a batch by it.
    m_batchSize = replyToInt(GlobalConfig::getValueByName("batch_buy_coin_num").c_str());
    showBatchBtn();
    initGetGoldToCoinCommand();
    return true;
}

// Lays out the button row by the batch right of the player's VIP level. With a centre of 234 the
// single button moves to 184 beside the batch button at 284; without the right it stands alone at
// 234. Needs both buttons, so init calls it after making them.
void GetColdToCoinPanel::showBatchBtn() {
    UserData* user = UserData::instance();
    const bool batch = user->getVIPInfo(user->getVipLv()).batch_buy_coin != 0;
    const float centre = m_size.width / 2;
    m_batch->setVisible(batch);
    m_single->setPositionX(batch ? centre - 50 : centre);
    m_batch->setPositionX(centre + 50);
    if (!m_vipHint) return;
    const char* hint = text(batch ? "market_25" : "market_26");
    // Cleared first, so that a repeated call replaces the hint instead of adding to it.
    m_vipHint->clear();
    m_vipHint->setRealStr(hint);
    m_vipHint->appendStringAutoWrap(hint, 40, 1, kGreen, 12);
}

void GetColdToCoinPanel::initGetGoldToCoinCommand() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotGetGoldToCoin, "", nullptr, text("market_16"));
}

// The choice is kept in m_batchInFlight as well as sent, because the reply handler reads it there
// to know how many exchanges the gains stand for.
void GetColdToCoinPanel::initDoGoldToCoinCommand(bool batch) {
    m_batchInFlight = batch;
    const std::string query = std::string("&batch=") + (batch ? "1" : "0");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotDoGoldToCoin, query.c_str(), nullptr,
                                       text("market_16"));
}

// Adds the price of each of the next ten exchanges, since the formula takes the number of the
// exchange: with 3 done it sums numbers 4 to 13. The additions run in 64 bits and are clamped at
// the end. The count is the one showOffer stored from the latest reply.
int GetColdToCoinPanel::getBatchNeedGold() const {
    const int done = UserData::instance()->getGetNum();
    long long sum = 0;
    for (int i = 1; i <= 10; ++i)
        sum += Formula::gold_levy_use(clampToInt(static_cast<long long>(done) + i));
    return clampToInt(sum);
}

// The tag carries the choice through the dialog: onDialogButtonClick has only the dialog to tell a
// single exchange from a batch. Without a dialog nothing is asked and nothing is sent.
void GetColdToCoinPanel::confirm(const char* question, int tag) {
    KvColorLabel* label = wrapped(question, eng::Color3B::WHITE, 12, 10);
    KvDialog* dialog = KvDialog::dialogWithContent(label, commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->addTitle(commonText("tip"));
    dialog->setTag(tag);
    dialog->setDelegate(this);
    dialog->setModal(true);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void GetColdToCoinPanel::onButtonClick(KvButton* button) {
    const bool single = button == m_single;
    if (single || button == m_batch) {
        // With confirmations off the command goes out at once; otherwise the price is shown first
        // and onDialogButtonClick sends the command. The single price is the server's latest, the
        // batch price is worked out here.
        if (SetFile::instance()->bnobuy) {
            initDoGoldToCoinCommand(!single);
        } else if (single) {
            confirm(kvFormatInts(text("market_1"), {m_needGold}).c_str(), kSingleTag);
        } else {
            confirm(kvFormatInts(text("market_24"), {getBatchNeedGold()}).c_str(), kBatchTag);
        }
    }
    // Every press is also passed on to the base panel, including those of buttons this class does
    // not know.
    KvPanelV2::onButtonClick(button);
}

void GetColdToCoinPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is the first button given in confirm, the "Ok" one. Any other answer leaves without
    // sending.
    if (!dialog || index != 0) return;
    if (dialog->getTag() == kSingleTag) initDoGoldToCoinCommand(false);
    if (dialog->getTag() == kBatchTag) initDoGoldToCoinCommand(true);
}

// Both commands answer with the same kind of block under different member names, so one path
// checks and decodes them and only the last step differs. A post that did not succeed changes
// nothing here.
void GetColdToCoinPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != kOfferCmd && info->cmdId != kExchangeCmd) return;
    const char* member = info->cmdId == kOfferCmd ? kOfferMember : kExchangeMember;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    RspGetGoldToCoin offer;
    KvString* block = replyMember(reply, member);
    // The order matters: decode runs only once the member exists and is the text of an object. A
    // bad reply ends in a message, and the offer on screen and the button states stay as they
    // were.
    if (!block || !replyIsObjectText(block) || !offer.decode(replyObject(reply, member))) {
        eng::logWarning("GetColdToCoinPanel", "[Trade] reply lacks %s", member);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    if (info->cmdId == kOfferCmd)
        getGoldToCoinFinishHanler(offer);
    else
        doGoldToCoinFinishHandler(offer);
}

void GetColdToCoinPanel::getGoldToCoinFinishHanler(const RspGetGoldToCoin& offer) {
    showOffer(offer);
}

// Multiplies the yields in the reply by the number of exchanges sent: 500 coins and a batch size
// of 10 announce 5000. Products and the new prosperity total are formed in 64 bits and clamped, so
// they cannot wrap. Only the prosperity is added to the player here; the coins are just announced.
// The offer is then redrawn from the same reply.
void GetColdToCoinPanel::doGoldToCoinFinishHandler(const RspGetGoldToCoin& offer) {
    const int times = m_batchInFlight ? m_batchSize : 1;
    UserData* user = UserData::instance();
    const int coin = clampToInt(static_cast<long long>(offer.can_get_coin) * times);
    const int boom = clampToInt(static_cast<long long>(offer.can_get_boom) * times);
    user->setBoom(clampToInt(static_cast<long long>(user->getBoom()) + boom));
    const std::string gained = kvFormatInts(text("market_17"), {coin, boom});
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), gained.c_str(), 10,
                                       eng::Color3B(255, 255, 0));
    showOffer(offer);
}

// Takes over an offer for display and for later presses: m_needGold feeds the single question, and
// the stored exchange count feeds getBatchNeedGold.
void GetColdToCoinPanel::showOffer(const RspGetGoldToCoin& offer) {
    m_needGold = offer.need_gold;
    UserData* user = UserData::instance();
    user->setGetNum(offer.get_num);
    user->setMaxNum(offer.max_num);
    eng::Node* content = getContent();
    const float centre = m_size.width / 2;
    // The old lines are removed before new ones are made, or the texts would overlap. Both
    // pointers are assigned right after, even if to null, so neither is left pointing at a removed
    // label.
    if (m_remain) m_remain->removeFromParent();
    if (m_offer) m_offer->removeFromParent();
    m_remain = wrapped(kvFormatInts(text("market_2"), {offer.remaining()}), kGreen, 40, 12);
    m_offer =
        wrapped(kvFormatInts(text("market_3"), {offer.need_gold, offer.can_get_coin, offer.can_get_boom}),
                kGreen, 40, 12);
    if (m_remain) {
        m_remain->setPosition(eng::Point(centre, 82));
        content->addChild(m_remain, 2);
    }
    if (m_offer) {
        m_offer->setPosition(eng::Point(centre, 68));
        content->addChild(m_offer, 2);
    }
    // With a batch size of 10 and 9 exchanges left, the single button works and the batch button
    // does not; with 0 left both are off.
    m_single->setIsEnable(offer.remaining() != 0);
    m_batch->setIsEnable(offer.remaining() >= m_batchSize);
}

} // namespace Korvane
