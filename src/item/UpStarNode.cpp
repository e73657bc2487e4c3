/*
 * Shows one piece of equipment with its star slots and sends the upgrade of the chosen slot.
 * Setting a piece or receiving a reply leads to the same refresh, which finds the piece again by
 * id, derives the list entries from its stars and the expense table, and rebuilds the list node.
 * The choice comes back through the list's delegate call, which copies the row's data and picks
 * which of two buttons is visible. A confirmed press posts that copy, and the reply updates the
 * models before the next refresh.
 */
#include "item/UpStarNode.h"

#include "item/EquipFindTip.h"
#include "item/EquipForgeText.h"
#include "item/UpStarItem.h"
#include "item/UpStarListNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kMember = "equipment|doupstar";
using namespace EquipForgeText;

} // namespace

UpStarNode* UpStarNode::create() {
    auto* node = new UpStarNode();
    return eng::finishCreate(node, node->init());
}

UpStarNode::~UpStarNode() {
    KvHttpPost1::instance()->destroy(this);
    EquipFindTip::forget(m_findTip);
    KvRCManager::releaseResources(this, false);
}

bool UpStarNode::init() {
    if (!eng::Node::init()) return false;
    const float winWidth = eng::Director::instance()->getWinSize().width;
    const float width = winWidth - 109;
    setContentSize(eng::Size(width, 170));
    eng::Node* ground = sprite(this, "equipment_star_ground.png", eng::Point(78, 83));
    sprite(this, "equipment_star_select.png", eng::Point(78, 140));
    KvSprite* frame = KvSprite::spriteWithFrameName("equipment_reload_lotground.png");
    // A missing frame picture is replaced by a plain node, because later code reads the position
    // of m_frame without a null check. m_box gets the same treatment below.
    m_frame = frame ? static_cast<eng::Node*>(frame) : eng::Node::create();
    m_frame->setPosition(ground->getPosition());
    addChild(m_frame, 1);
    const eng::Size boxSize(winWidth - 244, 100);
    m_box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    if (!m_box) m_box = eng::Node::create();
    m_box->setContentSize(boxSize);
    m_box->setAnchorPoint(eng::Point(0, 1));
    m_box->setPosition(eng::Point(width + 10 - boxSize.width, 166));
    addChild(m_box, 1);
    eng::Node* plate = sprite(this, "equipment_common_name.png", eng::Point(m_frame->getPositionX(), 46));
    (void)plate;
    m_name = label(this, "", 12, kValue, eng::Point(m_frame->getPositionX(), 46), eng::Point(0.5f, 0.5f));
    m_up = KvButton::getCommonButtonV2(text("pack_109"), 65538, "com_click.wav");
    m_final = KvButton::getCommonButtonV2(text("pack_110"), 65538, "com_click.wav");
    // Creation fails without both buttons, since the render methods use them unchecked.
    if (!m_up || !m_final) return false;
    const float middle = m_box->getPositionX() + boxSize.width / 2;
    // Both buttons share one position and delegate, so the code shows one and hides the other. The
    // final button starts hidden.
    for (KvButton* b : {m_up, m_final}) {
        b->m_delegate = this;
        b->setPosition(eng::Point(middle, 18));
        addChild(b, 3);
    }
    m_final->setVisible(false);
    return true;
}

Equip* UpStarNode::getPiece() const {
    return piece(m_pieceId);
}

// Rows of other qualities are ignored. With quality 3 rows at levels 1, 2 and 5 the result is 5,
// even if quality 4 reaches 8.
int UpStarNode::getEquipUpStarMax(int type, int quality) {
    int top = 0;
    for (const UpStarInfo& row : EquipList::instance()->getEquipUpStarExpendInfo(type))
        if (row.quality == quality && row.lv > top) top = row.lv;
    return top;
}

int UpStarNode::getEquipUpStarMaxValue(int type, int quality) {
    const UpStarInfo* best = nullptr;
    // The rows are held in a local vector because best points into it until the return.
    const std::vector<UpStarInfo> rows = EquipList::instance()->getEquipUpStarExpendInfo(type);
    for (const UpStarInfo& row : rows)
        if (row.quality == quality && (!best || row.lv > best->lv)) best = &row;
    return best ? best->value() : 0;
}

UpStarInfo UpStarNode::getUpStartCurLvInfo(int quality, int lv, const std::vector<UpStarInfo>& rows) {
    for (const UpStarInfo& row : rows)
        if (row.quality == quality && row.lv == lv) return row;
    return UpStarInfo();
}

// Each star goes to the index quality minus 2, whatever its order in the piece's star list. For a
// piece with stars of quality 2 and 4, entry 0 is quality 2, entry 1 becomes the slot to open,
// entry 2 is quality 4, and the empty tail is trimmed, leaving three entries.
std::vector<UpStartItemInfo> UpStarNode::groupUpStartForCurEquip(const Equip& p) {
    const int type = p.equipInfo().type;
    const std::vector<UpStarInfo> rows = EquipList::instance()->getEquipUpStarExpendInfo(type);
    // Only indexes 0 to 3 are ever filled. The fifth entry keeps piece id 0 and is removed by the
    // trimming loop at the end.
    std::vector<UpStartItemInfo> entries(5);
    for (const StarInfo& star : p.stars()) {
        const int q = star.first;
        if (q < 2 || q > 5) {
            // Qualities -1 and 0 are skipped silently, other values outside 2 to 5 with a warning.
            // Either way the index computed below stays between 0 and 3.
            if (q != -1 && q != 0)
                eng::logWarning("UpStarNode", "piece %d has a star of quality %d", p.getId(), q);
            continue;
        }
        UpStartItemInfo& e = entries[static_cast<std::size_t>(q - 2)];
        e.quality = q;
        e.maxLv = getEquipUpStarMax(type, q);
        e.curLv = star.second;
        if (e.curLv > e.maxLv) {
            eng::logWarning("UpStarNode", "piece %d star %d at level %d above the top %d", p.getId(), q,
                            e.curLv, e.maxLv);
            // Lowering the level to the top makes curLv equal maxLv, which getIndex reads as a
            // full slot. A quality without table rows has top 0, so it ends up full as well.
            e.curLv = e.maxLv;
        }
        e.maxValue = getEquipUpStarMaxValue(type, q);
        // The row shown is that of the next level, so level 3 of 5 shows level 4. A full slot
        // shows its own top level, as there is no row above it.
        e.info = getUpStartCurLvInfo(q, e.curLv < e.maxLv ? e.curLv + 1 : e.curLv, rows);
        e.pieceId = p.getId();
    }
    // Only the first unfilled index becomes the slot to open. Quality -1 keeps it from being
    // chosen, while its info still holds the level 1 row of the quality it would have, such as
    // quality 3 for index 1.
    for (int i = 0; i < 4; ++i) {
        UpStartItemInfo& e = entries[static_cast<std::size_t>(i)];
        if (e.pieceId != 0) continue;
        e.quality = -1;
        e.pieceId = p.getId();
        e.info = getUpStartCurLvInfo(i + 2, 1, rows);
        break;
    }
    while (!entries.empty() && entries.back().pieceId == 0)
        entries.pop_back();
    return entries;
}

// Full slots and the slot to open are not choosable. If row 0 was kept and has just reached its
// top level, the choice moves to the first row that can still be raised.
int UpStarNode::getIndex(const std::vector<UpStartItemInfo>& entries, int kept) {
    auto choosable = [&](int i) {
        const UpStartItemInfo& e = entries[static_cast<std::size_t>(i)];
        return e.pieceId != 0 && e.quality != -1 && e.curLv != e.maxLv;
    };
    const int count = static_cast<int>(entries.size());
    if (kept >= 0 && kept < count && choosable(kept)) return kept;
    for (int i = 0; i < count; ++i)
        if (choosable(i)) return i;
    return -1;
}

void UpStarNode::setRes(Equip* chosen) {
    // The id is kept instead of the pointer, and getPiece looks the piece up anew each time. Null
    // becomes id 0, for which onConfirmUpStart sends nothing.
    m_pieceId = chosen ? chosen->getId() : 0;
    onEquipAttrChange();
}

void UpStarNode::onEquipAttrChange() {
    if (getPiece())
        renderAbleUpStar();
    else
        renderUnUpStar();
}

void UpStarNode::renderUnUpStar() {
    if (m_list) m_list->removeFromParent();
    m_list = nullptr;
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    m_name->setString("");
    m_hasChosen = false;
    m_up->setIsEnable(false);
    m_up->setVisible(true);
    m_final->setVisible(false);
}

void UpStarNode::renderAbleUpStar() {
    Equip* p = getPiece();
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    if (KvSprite* picture = KvSprite::spriteWithFrameName(p->pic().c_str())) {
        const float w = picture->getContentSize().width;
        // Scales the picture to 40 wide, so a width of 80 gives 0.5. A zero width is left unscaled
        // to avoid dividing by it.
        if (w > 0) picture->setScale(40 / w);
        picture->setPosition(m_frame->getPosition());
        addChild(picture, 2);
        m_picture = picture;
    }
    m_name->setString(p->name() + " +" + std::to_string(p->getEnhancedLv()));
    m_name->setColor(qualityColor(p->getQuality()));
    getUpStartInfoResult();
}

void UpStarNode::getUpStartInfoResult() {
    Equip* p = getPiece();
    // The row index must be read before the old list is removed, so that the same slot can stay
    // chosen after an upgrade.
    const int kept = m_list ? m_list->getIndex() : -1;
    if (m_list) m_list->removeFromParent();
    m_list = nullptr;
    m_hasChosen = false;
    const std::vector<UpStartItemInfo> entries = groupUpStartForCurEquip(*p);
    m_list = UpStarListNode::create();
    if (m_list) {
        // The delegate has to be set before setChoose, because the choice reaches this node only
        // through onUpStartListSel.
        m_list->m_delegate = this;
        m_list->setPosition(eng::Point(m_box->getPositionX() + 4, m_box->getPositionY() - 16));
        m_list->setRes(entries);
        m_list->show();
        addChild(m_list, 2);
        m_list->setChoose(getIndex(entries, kept));
    }
    // m_hasChosen was cleared above and only onUpStartListSel sets it, so it tells whether
    // setChoose led to a usable row.
    const bool enabled = m_hasChosen;
    m_up->setIsEnable(enabled);
    // Without a choice renderProbality has not run, and the final button could still be visible
    // from the previous state.
    if (!enabled) {
        m_up->setVisible(true);
        m_final->setVisible(false);
    }
}

void UpStarNode::onUpStartListSel(UpStarItem* item, bool material) {
    if (!item) return;
    if (material) {
        const std::vector<ExpendInfo>& expend = item->getInfo().info.expend;
        if (expend.empty()) return;
        EquipFindTip::reopen(m_findTip, expend.front().id, this, getParent());
        return;
    }
    // The slot to open cannot be chosen. A tap on it leaves the earlier m_chosen and the buttons
    // unchanged.
    if (item->getInfo().quality == -1) return;
    // A copy is stored, so the choice does not depend on the row node, which the next refresh
    // replaces.
    m_chosen = item->getInfo();
    m_hasChosen = true;
    m_up->setIsEnable(true);
    renderProbality();
}

void UpStarNode::renderProbality() {
    if (!m_hasChosen) return;
    // True when one step remains: level 4 with top 5 shows the final button, level 3 the ordinary
    // one. Both send the same request.
    const bool last = m_chosen.curLv == m_chosen.maxLv - 1;
    m_final->setVisible(last);
    m_up->setVisible(!last);
}

void UpStarNode::onButtonClick(KvButton* button) {
    if (button == m_up || button == m_final) {
        onConfirmUpStart();
    } else if (m_findTip && button == m_findTip->getGoButton()) {
        m_findTip->goSource();
    }
}

void UpStarNode::onConfirmUpStart() {
    if (!m_pieceId || !m_hasChosen) return;
    // The chosen row's own quality: its position in the list need not match the piece's star list.
    const std::string query =
        "&id=" + std::to_string(m_pieceId) + "&quality=" + std::to_string(m_chosen.quality) + "&add_rate=0";
    KvHttpPost1::instance()->postToUrl(this, KvCommand::EquipmentDoUpStar, query.c_str(), nullptr,
                                       text("pack_112"));
}

void UpStarNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::EquipmentDoUpStar)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, kMember);
    if (!member) return showBadData("UpStarNode", kMember, "pack_111");
    int ok = 0;
    // A reply without is_ok is logged and then shown as a failure, but the models are still
    // updated from it.
    if (!replyInt(member, "is_ok", ok)) eng::logWarning("UpStarNode", "%s has no is_ok", kMember);
    // The message is placed at the button visible now, so this comes before the refresh, which may
    // swap the two.
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture,
                                     ok ? "equipment_star_ssuccessful.png" : "equipment_star_failure.png",
                                     m_up->isVisible() ? m_up : m_final);
    // The model updates run whether or not the upgrade succeeded, and before the refresh, which
    // reads the piece from the models again.
    GeneralListModel::instance()->updateGenerals(reply);
    PackList::instance()->updateItem(reply);
    onEquipAttrChange();
}

} // namespace Korvane
