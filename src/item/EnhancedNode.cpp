/*
 * Builds the widgets of the enhancement tab once in init and fills their changing parts in one
 * method, onEquipAttrChange, which looks the piece up by id each time it runs. That redraw follows
 * a newly set piece, a coin update and a successful upgrade, so no level or price is cached
 * between calls. A click posts the request, and the reply is merged into the model before the tab
 * is drawn again. The HTTP and resource singletons are given a bare pointer to this node, which
 * the destructor withdraws.
 */
#include "item/EnhancedNode.h"

#include "item/EquipForgeText.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/Errand.h"
#include "model/GeneralListModel.h"
#include "model/OfficerInfo.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/SheetRows.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kMember = "equipment|doenhanced";
using namespace EquipForgeText;

} // namespace

EnhancedNode* EnhancedNode::create() {
    auto* node = new EnhancedNode();
    return eng::finishCreate(node, node->init());
}

EnhancedNode::~EnhancedNode() {
    // Both singletons may still refer to this node here, as the delegate of a post and as a
    // listener. They must drop it before its memory goes, or a late reply or coin change would
    // call a dead object.
    KvHttpPost1::instance()->destroy(this);
    ResourceListModel::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool EnhancedNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 109;
    setContentSize(eng::Size(width, 170));
    sprite(this, "equipment_strengthen_ground.png", eng::Point(105, 77));
    // The boxes, button and cost row are measured from the right edge, while the picture and name
    // stay at fixed x. With a window 480 wide, width is 371 and boxX is 107.
    const float boxX = width - 264;
    const float boxYs[2] = {133, 82};
    label(this, text("pack_101"), 12, kCaption, eng::Point(boxX, boxYs[0] + 22), eng::Point(0, 0.5f));
    label(this, text("pack_102"), 12, kCaption, eng::Point(boxX, boxYs[1] + 22), eng::Point(0, 0.5f));
    eng::LabelTTF** lines[2] = {&m_current, &m_next};
    for (int i = 0; i < 2; ++i) {
        eng::Node* addBox = sprite(this, "equipment_strengthen_addbox.png", eng::Point(boxX, boxYs[i]));
        addBox->setAnchorPoint(eng::Point(0, 0.5f));
        *lines[i] = label(this, "", 11, kValue, eng::Point(boxX + 8, boxYs[i]), eng::Point(0, 0.5f));
    }
    eng::LabelTTF* caption =
        label(this, text("pack_103"), 12, kValue, eng::Point(width - 237, 18), eng::Point(0, 0.5f));
    eng::Node* coin = sprite(this, "common_silvercoin.png", eng::Point(0, 18));
    // The coin starts at x 0 because its place depends on the caption's rendered width. A caption
    // at 134 that is 60 wide and a coin 16 wide give 134 + 60 + 10 + 8 = 212, and the cost text
    // then starts at 212 + 8 + 4 = 224.
    const float coinX =
        caption->getPositionX() + caption->getContentSize().width + 10 + coin->getContentSize().width / 2;
    coin->setPositionX(coinX);
    m_cost = label(this, "0", 12, kValue, eng::Point(coinX + coin->getContentSize().width / 2 + 4, 18),
                   eng::Point(0, 0.5f));
    m_button = KvButton::getCommonButtonV2(text("pack_104"), 65538, "com_click.wav");
    if (!m_button) return false;
    m_button->m_delegate = this;
    m_button->setPosition(eng::Point(boxX + 60, 46));
    addChild(m_button, 3);
    m_name = label(this, "", 11, kValue, eng::Point(93, 49), eng::Point(0.5f, 0.5f));
    m_hint = label(this, text("pack_47"), 10, kGreen, eng::Point(93, 28), eng::Point(0.5f, 0.5f));
    m_hint->setVisible(false);
    ResourceListModel* resources = ResourceListModel::instance();
    // Listening starts before the amounts are requested, so the answer finds this node registered
    // and can redraw the cost.
    resources->listeners.push_back(this);
    if (!resources->isLoaded()) resources->getDepotResInfo();
    if (Errand::instance()->isEquipGuide()) Errand::instance()->registerGuideData(kGuideId, 10, m_button);
    return true;
}

Equip* EnhancedNode::getPiece() const {
    return piece(m_pieceId);
}

void EnhancedNode::setRes(Equip* chosen) {
    // Null stores id 0 and leaves the last drawing in place; onConfirm then refuses to post.
    m_pieceId = chosen ? chosen->getId() : 0;
    if (chosen) onEquipAttrChange();
}

void EnhancedNode::onEquipAttrChange() {
    Equip* p = getPiece();
    if (!p) return;
    const EquipInfo row = p->equipInfo();
    const int level = p->getEnhancedLv();
    const int cap = UserData::instance()->getOfficerInfo(-1).equipment_enhanced_lv;
    // The rank cap is tested first, the sheet's top level and the coin below. At level 10 with cap
    // 10 the hint shows and the button is off, yet the next value and cost are still drawn. At
    // level 9 with too little coin the hint stays hidden and the cost turns red.
    bool enabled = level < cap;
    m_hint->setVisible(!enabled);

    // This method runs many times on the same node, so the old picture goes first or pictures
    // would pile up. The pointer stays null when the frame is missing.
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    if (KvSprite* picture = KvSprite::spriteWithFrameName(p->pic().c_str())) {
        picture->setScale(1.5f);
        picture->setPosition(eng::Point(m_name->getPositionX(),
                                        m_name->getPositionY() + picture->getContentSize().height + 12));
        addChild(picture, 1);
        m_picture = picture;
    }
    m_name->setString(row.name + "  +" + std::to_string(level));
    m_name->setColor(qualityColor(p->getQuality()));
    const std::string attr = PackList::getBaseAttrName(row, p->getGId());
    const int value = p->getBaseAttrValue();
    m_current->setString(attr + "    +" + std::to_string(value));
    if (level < row.max_enhanced_lv) {
        // The sheet row of the next level holds the gain of that single step, so it is added to
        // the present value: 120 now and a step of 15 show as +135. The sum is done in long long
        // so that it cannot overflow int.
        const EnhancedInfo step = EquipList::instance()->getEnhancedInfo(row.type, level + 1);
        m_next->setString(attr + "    +" +
                          std::to_string(static_cast<long long>(value) + statOfType(row.type, step)));
        m_cost->setString(std::to_string(step.expend_coin));
        if (ResourceListModel::instance()->getCoin() < step.expend_coin) {
            m_cost->setColor(kRed);
            enabled = false;
        } else {
            m_cost->setColor(kValue);
        }
    } else {
        // At the sheet's top level there is no next row to read. The hint is hidden again even if
        // the rank cap was hit too, since a higher rank would not help this piece.
        enabled = false;
        m_next->setString(commonText("None"));
        m_cost->setString("0");
        m_cost->setColor(kValue);
        m_hint->setVisible(false);
    }
    m_button->setIsEnable(enabled);
}

void EnhancedNode::onButtonClick(KvButton* button) {
    if (button == m_button) onConfirm();
}

void EnhancedNode::onConfirm() {
    // Only the piece id is tested here; the cap and coin tests live in the button state set by the
    // last redraw.
    if (!m_pieceId) return;
    const std::string query = "&id=" + std::to_string(m_pieceId) + "&use_gold=0";
    KvHttpPost1::instance()->postToUrl(this, KvCommand::EquipmentDoEnhanced, query.c_str(), nullptr,
                                       text("pack_106"));
}

void EnhancedNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::EquipmentDoEnhanced)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, kMember)) return showBadData("EnhancedNode", kMember, "pack_105");
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "equipment_strengthen_ssuccessful.png", m_button);
    // The reply must be merged first, because the redraw reads the piece back from the model and
    // would otherwise show the values from before the upgrade.
    GeneralListModel::instance()->updateGenerals(reply);
    onEquipAttrChange();
}

void EnhancedNode::onResourceListSel(unsigned char code) {
    if (code == ResourceListModel::kUpdateCode) onEquipAttrChange();
}

void EnhancedNode::onPackSel(unsigned char code) {
    (void)code;
}

} // namespace Korvane
