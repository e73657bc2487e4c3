/*
 * Shows one tactic as a row and carries out its swap. setRes stores the row and render fills the
 * labels and the button from it. A click asks for confirmation, the confirmed answer posts the
 * request, and a good reply takes the price from the shared tactics model and tells that model's
 * listeners. Every step reads the stored row, so setRes has to come before the first click.
 */
#include "general/TacticalSwapItem.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralUi.h"
#include "general/KvTacticalText.h"
#include "model/ReplyValue.h"
#include "model/TacticalListModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"

namespace Korvane {

namespace {

constexpr const char* kTable = "tactical_CN.json";

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}
// Splits a packed colour with red in the high byte: 0x28D90B gives 40, 217 and 11.
eng::Color3B nameColor(const TacticalInfo& row) {
    const int c = row.nameColor();
    return eng::Color3B((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
}
// Joins the channels with commas, as the message text takes its colours: 40, 217 and 11 become
// "40,217,11".
std::string rgbText(const eng::Color3B& color) {
    const auto c = colorToC(color);
    return c[0] + "," + c[1] + "," + c[2];
}

} // namespace

TacticalSwapItem* TacticalSwapItem::create() {
    auto* item = new TacticalSwapItem();
    return eng::finishCreate(item, item->init());
}

// The item is the delegate of its own posts, and a list rebuild can remove it while one is still
// under way.
TacticalSwapItem::~TacticalSwapItem() {
    KvHttpPost1::instance()->destroy(this);
}

bool TacticalSwapItem::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(eng::Director::instance()->getWinSize().width - 54, kHeight);
    setContentSize(size);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", size);
    // Without the frame picture an empty node takes its place, so the row still builds.
    if (!box) box = eng::Node::create();
    box->setContentSize(size);
    box->setAnchorPoint(eng::Point(0, 0));
    addChild(box);
    m_swap = KvButton::getCommonButtonV2(text("tactical_29"), 65538, "com_click.wav");
    // The button and the three labels are required, because render uses them without checking for
    // null.
    if (!m_swap) return false;
    m_swap->setAnchorPoint(eng::Point(1, 0.5f));
    m_swap->setPosition(eng::Point(size.width - 10, size.height / 2));
    m_swap->m_delegate = this;
    addChild(m_swap, 2);
    // The labels all start at x 4; render moves the second and third once the widths of their
    // texts are known.
    m_name = GeneralUi::label(this, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                              eng::Point(4, size.height / 2), 1);
    m_effects = GeneralUi::label(this, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                                 eng::Point(4, size.height / 2), 1);
    m_need = GeneralUi::label(this, "", 10, GeneralUi::kGreen, eng::Point(0, 0.5f),
                              eng::Point(4, size.height / 2), 1);
    return m_name && m_effects && m_need;
}

std::string TacticalSwapItem::effectsText(const TacticalInfo& row) {
    std::string line;
    for (const TEffect& e : row.effects())
        line += KvTacticalText::geteffect(static_cast<unsigned short>(e.id)) + std::to_string(e.value) + "  ";
    return line.empty() ? row.intro : line;
}

std::string TacticalSwapItem::requirementText(const TacticalInfo& row) {
    // A price of 0 gives an empty line even when an officer is set, since this test comes first.
    if (row.need_prop == 0) return std::string();
    std::string line;
    if (row.need_officer != 0)
        line += std::string(text("tactical_14")) +
                UserData::instance()->getOfficerInfo(row.need_officer).name + ",";
    return line + text("tactical_15") + "×" + std::to_string(row.need_prop);
}

void TacticalSwapItem::setRes(const TacticalInfo& row) {
    m_row = row;
    render();
}

void TacticalSwapItem::render() {
    const bool swappable = m_row.is_swap != 0;
    m_swap->setVisible(swappable);
    // A row that can't be swapped only hides its button; the enabled state is left as it was.
    if (swappable)
        m_swap->setIsEnable(UserData::instance()->getOffer() >= m_row.need_officer &&
                            TacticalListModel::instance()->getProp() >= m_row.need_prop);
    m_name->setString(m_row.name);
    m_name->setColor(nameColor(m_row));
    m_effects->setString(effectsText(m_row));
    // Each label starts 2 points after the one before, so a text must be set before its width is
    // read. A name 40 wide puts the effects at 46, and effects 60 wide put the requirement at 108.
    m_effects->setPositionX(m_name->getPositionX() + m_name->getContentSize().width + 2);
    m_need->setString(requirementText(m_row));
    m_need->setPositionX(m_effects->getPositionX() + m_effects->getContentSize().width + 2);
}

void TacticalSwapItem::onButtonClick(KvButton* button) {
    if (button != m_swap) return;
    // The question names the price in props; nothing is sent until the dialog answers through
    // onDialogButtonClick.
    const std::string question = kvFormatInts(text("tactical_17"), {m_row.need_prop});
    GeneralUi::askConfirm(question, kSwapTag, this);
}

void TacticalSwapItem::onDialogButtonClick(KvDialog* dialog, int index) {
    // Only index 0 of the dialog carrying this item's tag goes on to the request.
    if (!dialog || dialog->getTag() != kSwapTag || index != 0) return;
    const std::string query = "&id=" + std::to_string(m_row.id);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalDoSwap, query.c_str(), nullptr, "");
}

void TacticalSwapItem::onHttpPostBack(PostInfo* info) {
    // A failed post changes nothing: props, list and button stay as they are.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // A reply without the expected member stops here, before any props are deducted.
    if (!replyMember(reply, "tactical|doswap")) {
        GeneralUi::showBadData("TacticalSwapItem", "tactical|doswap");
        return;
    }
    // The text takes two colours and then the name: a fixed green, and the same colour the name
    // has in the row.
    const std::string message = kvFormatText(
        text("tactical_18"), {rgbText(eng::Color3B(40, 217, 11)), rgbText(nameColor(m_row)), m_row.name});
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvFloatMessage::showFloatMessageColorEx(eng::Point(win.width / 2, win.height / 2), message.c_str(), 10,
                                            GeneralUi::kYellow);
    TacticalListModel* tactics = TacticalListModel::instance();
    // The price is deducted locally rather than read from the reply: 50 props and a price of 20
    // leave 30. This has to precede updateFinish, so that listeners read the new count.
    tactics->setProp(tactics->getProp() - m_row.need_prop);
    tactics->setLoaded(false);
    // The listeners rebuild the list this item sits in: it stays alive until it has finished here.
    retain();
    tactics->updateFinish();
    // Balances the retain above but puts the release off, so the item isn't destroyed while this
    // method is still running.
    autorelease();
}

} // namespace Korvane
