// The depot resource sale panel.
#include "item/ResourceSellPanl.h"

#include "item/ItemParts.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"

#include "engine/ControlSlider.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

constexpr float kWidth = 290;
constexpr float kHeight = 200;
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);

const char* marketText(const char* key) {
    return KvTextManage::instance()->get("market_CN.json", key);
}

// Without the picture an empty node of the same size takes the box's place, so the layout holds.
// The box is placed by its centre, which is why callers add half its width to the x they want it
// to start at.
eng::Node* inputBox(eng::Node* parent, float width, float height, const eng::Point& centre) {
    eng::Node* box = KvStretchableImage::boxOfFrame("com_input_BG.png", eng::Size(width, height));
    if (!box) box = eng::Node::create();
    box->setContentSize(eng::Size(width, height));
    box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    box->setPosition(centre);
    parent->addChild(box, 1);
    return box;
}

eng::LabelTTF* label(eng::Node* parent, const std::string& text, const eng::Color3B& color,
                     const eng::Point& anchor, const eng::Point& at) {
    return ItemParts::label(parent, text, 12, color, at, anchor);
}

} // namespace

// The request channel was given this panel as the receiver of the reply, so the panel must leave
// it before its memory goes.
ResourceSellPanl::~ResourceSellPanl() {
    KvHttpPost1::instance()->destroy(this);
}

// Copies what it needs from the record, then builds the panel from top to bottom. On false the
// panel may be half built and must not be shown; the caller releases it, as
// ResourceNode::buyHandler does.
bool ResourceSellPanl::init(ResourceModel* record) {
    if (!record) return false;
    // The slider callback and the server's reply run long after this call, when the record may
    // have been replaced, so they work from these copies.
    m_resourceId = record->ID();
    m_num = record->num;
    m_price = record->info.sell_price;
    m_name = record->name();
    // The base panel has to be set up before getContent is used for the children.
    if (!KvPanelV2::init(commonText("Sell"), eng::Size(kWidth, kHeight))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(274, 166));
    if (!box) box = eng::Node::create();
    box->setContentSize(eng::Size(274, 166));
    box->setAnchorPoint(eng::Point(0, 0));
    box->setPosition(8, 8);
    content->addChild(box);
    const float centre = kWidth / 2;
    m_ok = KvButton::getCommonButtonV2(commonText("Ok"), 5, "com_click.wav");
    m_cancel = KvButton::getCommonButtonV2(commonText("Cancel"), 65541, "com_click.wav");
    if (!m_ok || !m_cancel) return false;
    m_ok->m_delegate = this;
    m_cancel->m_delegate = this;
    m_ok->setPosition(centre - 60, 28);
    m_cancel->setPosition(centre + 60, 28);
    // The count starts at 0, so there is nothing to sell yet; valueChanged switches the button on.
    m_ok->setIsEnable(false);
    content->addChild(m_ok, 2);
    content->addChild(m_cancel, 2);

    eng::LabelTTF* chosen =
        label(content, marketText("market_8"), kCaption, eng::Point(0, 0.5f), eng::Point(40, 155));
    // The box starts 4 after the caption, and 48 is half its width of 96. A caption 50 wide ends
    // at 90, so the box spans 94 to 190 and its centre is 142.
    const float heldX = 40 + chosen->getContentSize().width + 4 + 48;
    inputBox(content, 96, 22, eng::Point(heldX, 155));
    m_held = label(content, kvFormatInts("%d/%d", {0, m_num}), kValue, eng::Point(0.5f, 0.5f),
                   eng::Point(heldX, 155));

    inputBox(content, kWidth - 32, 31, eng::Point(centre, 124));
    m_slider = eng::ControlSlider::create("market_depot_line0.png", "market_depot_line1.png",
                                          "market_depot_line_btn.png");
    if (!m_slider) {
        eng::logWarning("ResourceSellPanl", "[Market] the slider's pictures are missing");
        return false;
    }
    // The range runs from 0 to the amount held, so the slider's ends bound the count that can be
    // asked for.
    m_slider->setMinimumValue(0);
    m_slider->setMaximumValue(static_cast<float>(m_num));
    m_slider->setValue(0);
    m_slider->setPosition(centre, 124);
    // Connected after the range and the start value are set: valueChanged writes to m_countLabel
    // and m_total, which are created further down, so a change reported during the setup must not
    // reach it.
    m_slider->onValueChanged = [this](eng::ControlSlider*, float value) { valueChanged(value); };
    content->addChild(m_slider, 2);

    eng::LabelTTF* name = label(content, m_name, kCaption, eng::Point(0, 0.5f), eng::Point(40, 92));
    label(content, kvFormatInts(marketText("market_12"), {m_price}), kValue, eng::Point(0, 0.5f),
          eng::Point(48 + name->getContentSize().width, 92));

    eng::LabelTTF* count =
        label(content, marketText("market_13"), kCaption, eng::Point(0, 0.5f), eng::Point(20, 64));
    // The same reckoning as for the held amount: caption at 20, a gap of 4, half of a box 60 wide.
    // A caption 40 wide gives 94, the box ends at 124 and the name follows at 126.
    const float countX = 24 + count->getContentSize().width + 30;
    inputBox(content, 60, 22, eng::Point(countX, 64));
    m_countLabel = label(content, "0", kValue, eng::Point(0.5f, 0.5f), eng::Point(countX, 64));
    label(content, m_name, kCaption, eng::Point(0, 0.5f), eng::Point(countX + 32, 64));
    eng::LabelTTF* worth =
        label(content, marketText("market_14"), kCaption, eng::Point(0, 0.5f), eng::Point(158, 64));
    // 162 is the caption's x of 158 plus the gap of 4.
    const float totalX = 162 + worth->getContentSize().width + 30;
    inputBox(content, 60, 22, eng::Point(totalX, 64));
    m_total = label(content, "0", kValue, eng::Point(0.5f, 0.5f), eng::Point(totalX, 64));
    label(content, commonText("Coin"), kCaption, eng::Point(0, 0.5f), eng::Point(totalX + 32, 64));
    return true;
}

// Turns the slider's position into a whole count and brings the three labels and the OK button in
// line with it. The fraction is cut off, so 3.9 counts as 3, and a negative value counts as 0.
// With a unit price of 25 a count of 3 shows a total of 75. m_count must be set first, as getTotal
// reads it.
void ResourceSellPanl::valueChanged(float value) {
    m_count = value < 0 ? 0 : static_cast<int>(value);
    m_held->setString(kvFormatInts("%d/%d", {m_count, m_num}));
    m_countLabel->setString(kvFormatInts("%d", {m_count}));
    m_total->setString(kvFormatInts("%d", {getTotal()}));
    m_ok->setIsEnable(m_count != 0);
}

// OK posts the id and the count, for example "&r_id=7&num=3" for three of resource 7, and leaves
// the panel open until the reply closes it. Cancel closes at once and returns without the base
// class's handler, which gets the other clicks, OK included.
void ResourceSellPanl::onButtonClick(KvButton* button) {
    if (button && button == m_ok && m_count != 0) {
        const std::string query = kvFormatInts("&r_id=%d&num=%d", {m_resourceId, m_count});
        KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotSellRes, query.c_str(), nullptr, "");
    } else if (button && button == m_cancel) {
        onClose();
        return;
    }
    KvPanelV2::onButtonClick(button);
}

// Ignores replies to other commands and failed requests, which leave the panel open.
void ResourceSellPanl::onHttpPostBack(PostInfo* info) {
    if (!info || info->cmdId != commandId(KvCommand::DepotSellRes) || info->status != PostInfo::Success)
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // Either spelling of the member is accepted. Without both, the player gets a message box and
    // the panel stays open.
    if (!replyMember(reply, "depot|sellres") && !replyMember(reply, "Depot|sellRes")) {
        eng::logWarning("ResourceSellPanl", "[Market] reply of 50 lacks depot|sellres");
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    const int total = replyToInt(m_total->getString().c_str());
    // A sale worth nothing, as with a unit price of 0, closes the panel without a floating
    // message.
    if (total != 0) {
        const eng::Size win = eng::Director::instance()->getWinSize();
        KvFloatMessage::showFloatMessageEx(
            eng::Point(win.width / 2, win.height / 2),
            kvFormatText("%s +%d", {commonText("Coin"), std::to_string(total)}).c_str(), 10,
            eng::Color3B(255, 255, 0));
    }
    onClose();
}

} // namespace Korvane
