/*
 * Draws one trader good and carries its purchase from press to reply. init() builds the button and
 * empty labels, so it must succeed before setRes() fills them from a good. A press opens a
 * confirmation dialog, its first button sends the request, and a good reply marks the row bought
 * and greys it. The row's copy of the good, m_good, links these steps: it supplies price, currency
 * and position, and its bought flag blocks further presses.
 */
#include "item/TraderItem.h"

#include "item/ItemParts.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr const char* kTable = "trader_CN.json";
const eng::Color3B kGrey(166, 166, 166);
const eng::Color3B kGreen(0, 255, 0);

// Takes the anchor before the position, while ItemParts::label wants the position first. Both are
// eng::Point, so the compiler would not notice a swap.
eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor, const eng::Point& position) {
    return ItemParts::label(parent, text, size, color, position, anchor);
}

} // namespace

TraderItem* TraderItem::create() {
    auto* item = new TraderItem();
    return eng::finishCreate(item, item->init());
}

TraderItem::~TraderItem() {
    // The request channel holds this row as a delegate, so the row must leave it before its memory
    // goes.
    KvHttpPost1::instance()->destroy(this);
}

bool TraderItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(96, 84));
    eng::Node* box = eng::Node::create();
    box->setContentSize(eng::Size(96, 84));
    m_button = KvButton::buttonWithNode(box, "com_click.wav");
    if (!m_button) return false;
    m_button->m_delegate = this;
    // Anchored by its top left corner at the origin, the box hangs below the node. That is why the
    // y values here are negative: (48, -42) is the centre of the 96 x 84 box.
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button, 1);
    if (KvSprite* frame = KvSprite::spriteWithFrameName("com_op_talent.png")) {
        frame->setScale(1.2f);
        frame->setPosition(eng::Point(48, -42));
        addChild(frame, 1);
    }
    m_name = label(this, "", 10, kGreen, eng::Point(0.5f, 0.5f), eng::Point(48, -94));
    m_count = label(this, "", 8, eng::Color3B::WHITE, eng::Point(1, 0.5f), eng::Point(70, -50));
    m_caption = label(this, KvTextManage::instance()->get(kTable, "trader_7"), 10, eng::Color3B(240, 167, 40),
                      eng::Point(0, 0.5f), eng::Point(11, -70));
    m_price = label(this, "", 10, eng::Color3B(243, 234, 160), eng::Point(0, 0.5f), eng::Point(11, -70));
    // The caption is left out of this check because setRes() can do without it; the other three
    // labels are used there unchecked.
    return m_name && m_count && m_price;
}

void TraderItem::setRes(const NowResInfo& good) {
    m_good = good;
    const ItemInfo item{good.type, good.id, good.count, 0};
    // The old picture goes first, so refilling a row does not stack pictures. The pointer is
    // cleared because the new good may have no picture.
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    const std::string pic = getItemPic(item);
    if (!pic.empty() && (m_picture = KvSprite::spriteWithTextureName(pic.c_str()))) {
        const float w = m_picture->getContentSize().width;
        // Scales the picture to the 96 px box width: one 48 px wide is doubled. A zero width keeps
        // the default scale instead of dividing by zero.
        if (w > 0) m_picture->setScale(96 * 1.0f / w);
        m_picture->setPosition(eng::Point(48, -42));
        addChild(m_picture, 2);
    }
    m_shownName = getItemName(item);
    m_name->setString(m_shownName);
    m_count->setString(std::to_string(good.count));
    // Whatever is not gold is priced as coin, the same split that the question and the request
    // use.
    const char* priceKey = good.currency == NowResInfo::kGold ? "num_gold" : "num_coin";
    m_price->setString(kvFormatInts(commonText(priceKey), {good.price}));
    // The price sits 2 px after its caption.
    if (m_caption) m_price->setPositionX(11 + m_caption->getContentSize().width + 2);
    if (good.bought) {
        showBought();
    } else {
        // Undoes showBought(), so a row that showed a bought good can take an unbought one.
        m_button->setIsEnable(true);
        m_name->setColor(kGreen);
        if (m_picture) m_picture->setColor(eng::Color3B::WHITE);
    }
}

void TraderItem::showBought() {
    m_button->setIsEnable(false);
    m_name->setColor(kGrey);
    if (m_picture) m_picture->setColor(kGrey);
}

void TraderItem::onButtonClick(KvButton* button) {
    if (button != m_button || m_good.bought) return;
    const bool gold = m_good.currency == NowResInfo::kGold;
    const std::string question =
        kvFormatInts(KvTextManage::instance()->get(kTable, gold ? "trader_3" : "trader_6"), {m_good.price});
    KvDialog* dialog =
        KvDialog::dialogWithText(question.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->addTitle(commonText("tip"));
    // The tag marks the dialog as a purchase question for onDialogButtonClick(). The currency sent
    // is read from m_good, not from the tag.
    dialog->setTag(gold ? kGoldTag : kCoinTag);
    dialog->setDelegate(this);
    dialog->setModal(true);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void TraderItem::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || index != 0) return;
    if (dialog->getTag() == kGoldTag || dialog->getTag() == kCoinTag) buyPress();
}

void TraderItem::buyPress() {
    // The request's type is 2 for gold and 1 for coin, unlike the dialog tags, where gold is 1 and
    // coin is 2.
    const int type = m_good.currency == NowResInfo::kGold ? 2 : 1;
    const std::string query = "&pos=" + std::to_string(m_good.position) + "&type=" + std::to_string(type);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TraderBuyTrader, query.c_str(), nullptr, "");
}

void TraderItem::onHttpPostBack(PostInfo* info) {
    // A failed post leaves the good unbought and the button enabled, so the player can press
    // again.
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::TraderBuyTrader)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, "trader|buytrader")) {
        eng::logWarning("TraderItem", "[Trader] buy reply lacks trader|buytrader");
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    // The mark is set in the row's own copy. The list's next show() builds fresh rows from the
    // goods the list holds.
    m_good.bought = true;
    showBought();
    const std::string what = kvFormatText("%s × %d", {m_shownName, std::to_string(m_good.count)});
    const std::string text = kvFormatText(KvTextManage::instance()->get(kTable, "trader_5"), {what});
    eng::Node* list = getParent();
    // The message is placed from the list's centre, converted to world coordinates; a row without
    // a parent falls back to a default point.
    eng::Point at = list ? list->convertToWorldSpace(eng::Point(list->getContentSize().width / 2,
                                                                list->getContentSize().height / 2))
                         : eng::Point();
    KvFloatMessage::showFloatMessageColorEx(at, text.c_str(), 14, eng::Color3B(255, 255, 0));
}

} // namespace Korvane
