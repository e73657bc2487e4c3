/*
 * Shows a piece next to what it becomes when upgraded, with the materials needed, and posts the
 * upgrade. setRes keeps the piece's id and onEquipAttrChange redraws from it, either as a finished
 * piece with a disabled button or as a preview followed by a material check. That check can pause
 * for a resource amount, goes on in onResourceListSel and ends in setButton. A good reply updates
 * the general data and then redraws.
 */
#include "item/ComposeNode.h"

#include "item/EquipFindTip.h"
#include "item/EquipForgeText.h"
#include "item/NeedItem.h"
#include "item/NeedListNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "model/SheetRows.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kMember = "equipment|dorecasting";
using namespace EquipForgeText;

} // namespace

ComposeNode* ComposeNode::create() {
    auto* node = new ComposeNode();
    return eng::finishCreate(node, node->init());
}

ComposeNode::~ComposeNode() {
    // init put a raw pointer to this node among the resource listeners, and a post may still be
    // out for it. Both models are told to let go here, or a late answer would reach a freed node.
    KvHttpPost1::instance()->destroy(this);
    ResourceListModel::instance()->destroy(this);
    EquipFindTip::forget(m_findTip);
    KvRCManager::releaseResources(this, false);
}

bool ComposeNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 109;
    setContentSize(eng::Size(width, 170));
    if (KvSprite* ground = KvSprite::spriteWithFrameName("equipment_star_ground.png")) {
        ground->setPosition(eng::Point(100, 83));
        addChild(ground);
    }
    const eng::Size boxSize(156.53f, 56.84f);
    // Index 0 is the current piece and 1 the upgraded one, in m_frames, m_names, m_enhances,
    // m_attrs and m_pictures alike. The top box has its middle at 163 - 28.42 = 134.58, with text
    // lines there and 14 above and below.
    const float tops[2] = {163, 66};
    for (int i = 0; i < 2; ++i) {
        eng::Node* box = KvStretchableImage::boxOfFrame("com_tip_body.png", boxSize);
        if (!box) box = eng::Node::create();
        box->setContentSize(boxSize);
        box->setAnchorPoint(eng::Point(0, 1));
        box->setPosition(eng::Point(22, tops[i]));
        addChild(box, 1);
        const float middle = tops[i] - boxSize.height / 2;
        KvSprite* frame = KvSprite::spriteWithFrameName("equipment_reload_lotground.png");
        // A plain node stands in for a missing image, because setPicture reads its position from
        // m_frames without a null test.
        m_frames[i] = frame ? static_cast<eng::Node*>(frame) : eng::Node::create();
        m_frames[i]->setPosition(eng::Point(49, middle));
        addChild(m_frames[i], 2);
        m_names[i] =
            label(this, text("pack_95"), 10, kValue, eng::Point(80, middle + 14), eng::Point(0, 0.5f));
        m_enhances[i] = label(this, text("pack_96"), 10, kValue, eng::Point(80, middle), eng::Point(0, 0.5f));
        m_attrs[i] =
            label(this, commonText("Property"), 10, kValue, eng::Point(80, middle - 14), eng::Point(0, 0.5f));
    }
    if (KvSprite* arrow = KvSprite::spriteWithFrameName("equipment_mold_arrow.png")) {
        arrow->setPosition(eng::Point(22 + boxSize.width / 2, 88));
        addChild(arrow, 2);
    }
    m_button = KvButton::getCommonButtonV2(text("pack_97"), 65538, "com_click.wav");
    if (!m_button) return false;
    m_button->m_delegate = this;
    m_button->setPosition(eng::Point(width - 140, 22));
    addChild(m_button, 3);
    if (KvSprite* need = KvSprite::spriteWithFrameName("equipment_mold_need.png")) {
        need->setPosition(eng::Point(width - 200, 162));
        addChild(need, 1);
    }
    label(this, text("pack_77"), 10, kYellow, eng::Point(width - 284, 21), eng::Point(0, 0.5f));
    // Comes after the last early return, so a node whose init failed is not left among the
    // listeners.
    ResourceListModel::instance()->listeners.push_back(this);
    return true;
}

Equip* ComposeNode::getPiece() const {
    return piece(m_pieceId);
}

// Just the id is kept, and getPiece looks the piece up again at each use, so no piece pointer has
// to stay valid between calls.
void ComposeNode::setRes(Equip* chosen) {
    m_pieceId = chosen ? chosen->getId() : 0;
    if (m_needList) m_needList->removeFromParent();
    m_needList = nullptr;
    m_button->setIsEnable(true);
    onEquipAttrChange();
}

void ComposeNode::onEquipAttrChange() {
    Equip* p = getPiece();
    if (!p) return;
    if (p->getQuality() >= kTopQuality) return renderMaxQuality();
    const ComposeInfo row = EquipList::instance()->getEquipUpExpendInfo(p->ID());
    // No row for this piece: nothing to preview and nothing the server could make of it, as at the top.
    if (row.e_id == 0) return renderMaxQuality();
    renderReachLvCompose(row);
}

// Emptying m_materials and m_waiting also ends any check under way: a resource update that arrives
// later finds nothing to judge or recount and cannot enable the button again.
void ComposeNode::renderMaxQuality() {
    renderOldEquip();
    clearNewEquip();
    m_materials.clear();
    m_toCheck.clear();
    m_waiting = 0;
    m_button->setIsEnable(false);
}

void ComposeNode::clearNewEquip() {
    setPicture(1, "");
    m_names[1]->setString("");
    m_enhances[1]->setString("");
    m_attrs[1]->setString("");
}

void ComposeNode::renderReachLvCompose(const ComposeInfo& row) {
    std::vector<NeedInfo> materials;
    for (const ExpendInfo& entry : row.expend) {
        NeedInfo material;
        material.setData(entry);
        materials.push_back(material);
    }
    // Each call builds a new list, so the former one must leave first. If the new one cannot be
    // made, the preview and the material check still run without it.
    if (m_needList) m_needList->removeFromParent();
    m_needList = NeedListNode::create();
    if (m_needList) {
        m_needList->m_delegate = this;
        m_needList->setPosition(eng::Point(eng::Director::instance()->getWinSize().width - 250, 146));
        m_needList->setRes(materials);
        m_needList->show();
        addChild(m_needList, 2);
    }
    // Set before checkNeedInfo, which can reach setButton, the reader of this level, before it
    // returns.
    m_needEnhanced = row.need_enhanced;
    renderOldEquip();
    renderNewEquip(row);
    checkNeedInfo(materials);
}

// Replaces the picture in one box; an empty frame name just removes it, which is how clearNewEquip
// uses it. The pointer is nulled at once, so an early return leaves no stale one behind.
void ComposeNode::setPicture(int box, const std::string& frame) {
    if (m_pictures[box]) m_pictures[box]->removeFromParent();
    m_pictures[box] = nullptr;
    if (frame.empty()) return;
    KvSprite* picture = KvSprite::spriteWithFrameName(frame.c_str());
    if (!picture) return;
    const float w = picture->getContentSize().width;
    // Scales to a width of 40, so an 80 wide picture gets 0.5. The test avoids dividing by zero.
    if (w > 0) picture->setScale(40 / w);
    picture->setPosition(m_frames[box]->getPosition());
    addChild(picture, 3);
    m_pictures[box] = picture;
}

void ComposeNode::renderOldEquip() {
    Equip* p = getPiece();
    if (!p) return;
    const EquipInfo row = p->equipInfo();
    setPicture(0, p->pic());
    m_names[0]->setString(row.name);
    m_names[0]->setColor(generalColor(p->getQuality()));
    m_enhances[0]->setString(kvFormatInts(text("pack_100"), {p->getEnhancedLv()}));
    m_enhances[0]->setColor(kValue);
    m_attrs[0]->setString(PackList::getBaseAttrName(row, p->getGId()) + ":" +
                          std::to_string(p->getBaseAttrValue()));
}

void ComposeNode::renderNewEquip(const ComposeInfo& row) {
    Equip* p = getPiece();
    if (!p) return;
    const EquipInfo after = EquipList::instance()->getEquipInfo(row.c_e_id);
    setPicture(1, after.pic);
    m_names[1]->setString(after.name);
    m_names[1]->setColor(generalColor(after.quality));
    const int gain = statOfType(p->equipInfo().type, row);
    m_attrs[1]->setString(PackList::getBaseAttrName(p->equipInfo(), p->getGId()) + ":" +
                          std::to_string(p->getBaseAttrValue()) + " + " + std::to_string(gain));
    m_attrs[1]->setColor(kGreen);
    // The preview shows the level the piece will need or already has, whichever is higher. With 20
    // needed, a piece at 15 shows 20 in red and one at 25 shows 25 in the normal colour.
    const bool below = p->getEnhancedLv() < row.need_enhanced;
    m_enhances[1]->setString(
        kvFormatInts(text("pack_100"), {below ? row.need_enhanced : p->getEnhancedLv()}));
    m_enhances[1]->setColor(below ? kRed : kValue);
}

// Starts the count from the beginning. m_materials stays whole for later recounts while beginCheck
// uses up m_toCheck. On a recount the argument is m_materials itself, and assigning it to itself
// changes nothing.
void ComposeNode::checkNeedInfo(const std::vector<NeedInfo>& materials) {
    m_materials = materials;
    m_toCheck = materials;
    m_allEnough = true;
    m_waiting = 0;
    beginCheck();
}

// Takes materials from the back until none is left or an amount has to be requested. In that case
// it returns with m_waiting set, and judge calls it again after the answer. A shortage does not
// end the loop; it lowers m_allEnough, which setButton reads at the end.
void ComposeNode::beginCheck() {
    while (!m_toCheck.empty()) {
        m_checking = m_toCheck.back();
        m_toCheck.pop_back();
        const NeedInfo& m = m_checking;
        if (m.id == 0) continue; // nothing to hold
        if (m.type == 1) {
            ResourceListModel* resources = ResourceListModel::instance();
            ResourceModel* record = resources->getResourceModel(m.id);
            // A record counts if the whole list is loaded or this id was answered before. m_known
            // spares a recount from requesting the same amount again. Without a record the amount
            // is requested in either case.
            if (record && (resources->isLoaded() || m_known.count(m.id))) {
                if (record->num < m.count) m_allEnough = false;
                continue;
            }
            // Set before the request, so that an answer delivered during the call would already
            // find it.
            m_waiting = m.id;
            resources->getResNum(m.id);
            return;
        }
        if (m.type >= 2 && m.type <= 5) {
            if (PackList::instance()->getItemNum(m.type, m.id) < m.count) m_allEnough = false;
            continue;
        }
        // A kind the bag and depot do not keep: nothing to count, so it does not hold the upgrade back.
        eng::logInfo("ComposeNode", "material %d of kind %d is not counted", m.id, m.type);
    }
    setButton();
}

// The flag is lowered here and never raised, so a later material cannot hide an earlier shortage:
// 30 held of 50, then 10 of 5, still ends false.
void ComposeNode::judge(int held, int needed) {
    if (held < needed) m_allEnough = false;
    beginCheck();
}

// The piece is looked up anew because a check that waited may end after the piece has changed or
// gone.
void ComposeNode::setButton() {
    Equip* p = getPiece();
    const bool enabled =
        p && p->getQuality() < kTopQuality && m_allEnough && p->getEnhancedLv() >= m_needEnhanced;
    m_button->setIsEnable(enabled);
}

// Serves both a waiting check and later changes. The code carries no resource id, so while
// m_waiting is set an update is taken as the answer for that id.
void ComposeNode::onResourceListSel(unsigned char code) {
    if (code != ResourceListModel::kUpdateCode) return;
    if (m_waiting) {
        const int id = m_waiting;
        // Cleared before judge, which continues the check and may set it for the next resource;
        // clearing it afterwards would lose that wait.
        m_waiting = 0;
        m_known.insert(id);
        ResourceModel* record = ResourceListModel::instance()->getResourceModel(id);
        judge(record ? record->num : 0, m_checking.count);
        return;
    }
    // Amounts changed after the check ended (a purchase, a reward): every material counts again.
    if (!m_materials.empty()) checkNeedInfo(m_materials);
}

void ComposeNode::onButtonClick(KvButton* button) {
    if (button == m_button) {
        onCompose();
    } else if (m_findTip && button == m_findTip->getGoButton()) {
        m_findTip->goSource();
    }
}

// Sends nothing without a piece; piece 7 gives the query "&id=7".
void ComposeNode::onCompose() {
    if (!m_pieceId) return;
    const std::string query = "&id=" + std::to_string(m_pieceId);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::EquipmentDoRecasting, query.c_str(), nullptr,
                                       text("pack_99"));
}

void ComposeNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::EquipmentDoRecasting)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // A reply without the expected member is reported as bad data before any model or label is
    // touched.
    if (!replyMember(reply, kMember)) return showBadData("ComposeNode", kMember, "pack_98");
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "equipment_mold_ssuccessful.png", m_button);
    // Goes before the redraw, so that onEquipAttrChange reads the models as the reply left them.
    GeneralListModel::instance()->updateGenerals(reply);
    onEquipAttrChange();
}

// Opens the find tip for the material picked. Its go button is answered in onButtonClick, and the
// destructor gives the tip up.
void ComposeNode::onNeedListSel(NeedItem* item) {
    if (!item) return;
    EquipFindTip::reopen(m_findTip, item->getInfo().id, this, getParent());
}

} // namespace Korvane
