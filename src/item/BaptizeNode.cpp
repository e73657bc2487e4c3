/*
 * Re-rolls the extra attributes of one equipment piece. setRes stores the piece's id and redraws;
 * the attribute list reports the chosen row, and checkIsInAttr compares it with the rolls waiting
 * on the piece to decide what is offered: new rolls, accepting or cancelling a single roll, or the
 * batch dialog. Buttons send requests through send, and onHttpPostBack passes good replies to
 * GeneralListModel. Rows count from 0 here, while positions in rolls and requests count from 1.
 */
#include "item/BaptizeNode.h"

#include "item/BaptizeAttributeItem.h"
#include "item/BaptizeAttributeListNode.h"
#include "item/BatchBaptizeAttributeListNode.h"
#include "item/BatchBaptizeNode.h"
#include "item/EquipFindTip.h"
#include "item/EquipForgeText.h"
#include "item/NeedItem.h"
#include "item/NeedListNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "model/VIPInfo.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>
#include <vector>

namespace Korvane {

namespace {

using namespace EquipForgeText;

// Ties a request's command to the member its successful reply must hold; onHttpPostBack uses it to
// tell this node's own replies from others.
struct Route {
    int command;
    const char* member;
};
const Route kRoutes[] = {{commandId(KvCommand::EquipmentGetResetInfo), "equipment|getresetinfo"},
                         {commandId(KvCommand::EquipmentCancelResetInfo), "equipment|cancelresetinfo"},
                         {commandId(KvCommand::EquipmentUseResetInfo), "equipment|useresetinfo"}};

} // namespace

BaptizeNode* BaptizeNode::create() {
    auto* node = new BaptizeNode();
    return eng::finishCreate(node, node->init());
}

// closeBatchDialog clears the dialog's and its buttons' delegate pointers, which would otherwise
// still point at this node after it is gone.
BaptizeNode::~BaptizeNode() {
    KvHttpPost1::instance()->destroy(this);
    closeBatchDialog();
    EquipFindTip::forget(m_findTip);
    KvRCManager::releaseResources(this, false);
}

bool BaptizeNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 109;
    setContentSize(eng::Size(width, 170));
    sprite(this, "equipment_reload_ground.png", eng::Point(80, 81));
    sprite(this, "equipment_reload_select.png", eng::Point(80, 160));
    sprite(this, "equipment_reload_need.png", eng::Point(width - 158, 160));
    m_name = label(this, "", 11, kValue, eng::Point(80, 48), eng::Point(0.5f, 0.5f));
    m_reset = KvButton::getCommonButtonV2(text("pack_87"), 2, "com_click.wav");
    m_batch = KvButton::getCommonButtonV2(text("pack_88"), 65538, "com_click.wav");
    if (!m_reset || !m_batch) return false;
    m_reset->m_delegate = this;
    m_batch->m_delegate = this;
    m_reset->setPosition(eng::Point(width - 158, 62));
    m_batch->setPosition(eng::Point(width - 158, 22));
    addChild(m_reset, 3);
    addChild(m_batch, 3);

    // The confirm box lies over the reset and batch buttons: its centre is at width - 158.5,
    // theirs at width - 158, and its z order is 10 against 3. While shown, it takes their place.
    m_confirm = eng::Node::create();
    m_confirm->setContentSize(eng::Size(119, 137));
    m_confirm->setPosition(eng::Point(width - 218, 5));
    addChild(m_confirm, 10);
    eng::Node* body = KvStretchableImage::boxOfFrame("com_tip_body.png", eng::Size(119, 137));
    if (!body) body = eng::Node::create();
    body->setContentSize(eng::Size(119, 137));
    body->setAnchorPoint(eng::Point(0, 0));
    m_confirm->addChild(body);
    m_cancel = KvButton::getCommonButtonV2(text("pack_89"), 2, "com_click.wav");
    m_accept = KvButton::getCommonButtonV2(commonText("Ok_2"), 65538, "com_click.wav");
    if (!m_cancel || !m_accept) return false;
    m_cancel->m_delegate = this;
    m_accept->m_delegate = this;
    m_cancel->setPosition(eng::Point(59.5f, 56));
    m_accept->setPosition(eng::Point(59.5f, 16));
    m_confirm->addChild(m_cancel, 1);
    m_confirm->addChild(m_accept, 1);
    m_confirmText = label(m_confirm, "", 14, kValue, eng::Point(59.5f, 105), eng::Point(0.5f, 0.5f));
    m_confirm->setVisible(false);
    // Must come after both buttons exist, since initResetPos uses them without a null check.
    setIsVIP(UserData::instance()->getVIPInfo(-1).lot_reset);
    return true;
}

// The piece is looked up by id at each use instead of keeping a pointer, so callers have to expect
// null once it is gone.
Equip* BaptizeNode::getPiece() const {
    return piece(m_pieceId);
}

// Besides storing the flag, this enables both buttons again through initResetPos.
void BaptizeNode::setIsVIP(bool vip) {
    m_vip = vip;
    initResetPos();
}

void BaptizeNode::initResetPos() {
    m_reset->setIsEnable(true);
    m_batch->setIsEnable(true);
    // Without the privilege the batch button looks disabled yet stays clickable, to say why.
    m_batch->m_heldState = m_vip ? KvButtonStateNone : KvButtonStateDisabled;
    if (!m_vip) m_batch->showDisplayFrameByState(KvButtonStateDisabled);
}

// Null means no piece: the id becomes 0, which makes onButtonClick ignore the reset, batch, accept
// and cancel buttons.
void BaptizeNode::setRes(Equip* chosen) {
    m_pieceId = chosen ? chosen->getId() : 0;
    onEquipAttrChange();
}

// Redraws everything from the piece's current state. Both buttons start disabled and the confirm
// box hidden; checkIsInAttr enables or shows them again once a row is chosen. A missing piece or
// one without attributes gets the empty view.
void BaptizeNode::onEquipAttrChange() {
    m_confirm->setVisible(false);
    m_reset->setIsEnable(false);
    m_batch->setIsEnable(false);
    Equip* p = getPiece();
    if (p && !p->attributes().empty())
        renderCanBaptize();
    else
        renderUnBaptize();
}

// Each removed child's pointer is set to null, since later redraws test these pointers. Dropping
// the list also forgets the chosen row, so the next piece starts at its first row or at its
// waiting roll.
void BaptizeNode::renderUnBaptize() {
    if (m_needList) m_needList->removeFromParent();
    m_needList = nullptr;
    if (m_list) m_list->removeFromParent();
    m_list = nullptr;
    m_chosen = -1;
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    m_confirmText->setString("");
    m_name->setString("");
    closeBatchDialog();
}

// Expects an existing piece, which onEquipAttrChange has checked. Without a picture frame the rest
// is still drawn.
void BaptizeNode::renderCanBaptize() {
    Equip* p = getPiece();
    if (m_picture) m_picture->removeFromParent();
    m_picture = nullptr;
    if (KvSprite* picture = KvSprite::spriteWithFrameName(p->pic().c_str())) {
        picture->setScale(1.5f);
        picture->setPosition(eng::Point(80, 90));
        addChild(picture, 1);
        m_picture = picture;
    }
    m_name->setString(p->name() + " +" + std::to_string(p->getEnhancedLv()));
    m_name->setColor(qualityColor(p->getQuality()));
    renderVgd();
    renderNeedInfo();
}

void BaptizeNode::renderVgd() {
    Equip* p = getPiece();
    // The old list's index is read before the list is removed, so a redraw can keep the player's
    // row.
    const int kept = m_list ? m_list->getIndex() : -1;
    if (m_list) m_list->removeFromParent();
    m_list = nullptr;
    m_chosen = -1;
    std::vector<AddAttrInfo> rows;
    EquipList* equips = EquipList::instance();
    for (const AddAttr& attr : p->attributes()) {
        AddAttrInfo row = equips->getAddAttrInfo(attr.id);
        // An unknown attribute is logged but still gets a row. Leaving it out would shift the rows
        // after it, and their positions would no longer match those sent to the server.
        if (row.id == 0)
            eng::logWarning("BaptizeNode", "piece %d names unknown attribute row %d", p->getId(), attr.id);
        row.value = attr.value;
        rows.push_back(row);
    }
    m_list = BaptizeAttributeListNode::create();
    if (!m_list) return;
    // The delegate is set before setChoose below, so the choice can reach
    // onBaptizeAttributeListSel, which fills m_chosen.
    m_list->m_delegate = this;
    m_list->setPosition(eng::Point(eng::Director::instance()->getWinSize().width - 320, 158));
    m_list->setRes(rows);
    m_list->show();
    addChild(m_list, 2);
    if (rows.empty()) return m_list->setChoose(-1);
    if (p->resets().empty()) {
        // With no roll waiting, the earlier row is kept if the piece still has it: row 3 stays
        // with five rows, but falls back to row 0 with two.
        m_list->setChoose(kept < 0 || kept >= static_cast<int>(rows.size()) ? 0 : kept);
        return;
    }
    const int position = p->resets().front().number;
    if (position > static_cast<int>(rows.size()))
        eng::logWarning("BaptizeNode", "piece %d has a roll at position %d of %zu", p->getId(), position,
                        rows.size());
    // A waiting roll selects its own row: position 3 chooses row 2. Positions below 1 choose the
    // first row, and one past the end is clamped to the last by setChoose.
    m_list->setChoose(position < 1 ? 0 : position - 1);
}

void BaptizeNode::renderNeedInfo() {
    Equip* p = getPiece();
    if (m_needList) m_needList->removeFromParent();
    m_needList = nullptr;
    if (!p) return;
    const std::vector<int> cost = EquipList::instance()->getResetAttrInfo(p->getQuality()).expend;
    // The cost column is kind, id, count, as every cost entry is.
    ExpendInfo entry;
    if (cost.size() >= 3) {
        entry.type = cost[0];
        // An item id unknown to PackList becomes 0, while kind and count are kept. With fewer than
        // three numbers the entry keeps its defaults.
        entry.id = PackList::instance()->getPropInfo(cost[1]).id != 0 ? cost[1] : 0;
        entry.count = cost[2];
    }
    NeedInfo material;
    material.setData(entry);
    m_needList = NeedListNode::create();
    if (!m_needList) return;
    m_needList->m_delegate = this;
    m_needList->setPosition(eng::Point(eng::Director::instance()->getWinSize().width - 178, 136));
    m_needList->setRes({material});
    m_needList->show();
    addChild(m_needList, 2);
}

// Both buttons are disabled first and come back in checkIsInAttr only if no roll waits at this
// position, so a waiting roll has to be settled before a new one. Row 2 is checked as position 3.
void BaptizeNode::onBaptizeAttributeListSel(BaptizeAttributeItem* item) {
    if (!item) return;
    m_chosen = item->m_index;
    m_reset->setIsEnable(false);
    m_batch->setIsEnable(false);
    checkIsInAttr(m_chosen + 1);
}

void BaptizeNode::checkIsInAttr(int position) {
    Equip* p = getPiece();
    if (!p) return;
    const ResetInfo* found = nullptr;
    for (const ResetInfo& candidate : p->resets())
        if (candidate.number == position) {
            found = &candidate;
            break;
        }
    // No roll waits here: the stored roll is reset, new rolls are allowed and an open batch dialog
    // is closed.
    if (!found) {
        m_rollPos = -1;
        m_rollId = 0;
        m_rollValue = 0;
        initResetPos();
        renderNotBaptize();
        closeBatchDialog();
        renderNeedInfo();
        return;
    }
    m_rollPos = found->number;
    m_rollId = found->id;
    m_rollValue = found->value;
    // Counts all rolls of the piece, not just those at this position. The dialog is opened once,
    // and not while a request is unanswered, so a redraw in between does not bring back a dialog
    // the player has just answered.
    if (p->resets().size() >= 2) {
        if (!m_dialog && !m_inFlight) openBatchDialog(p);
    } else {
        // One candidate left: a batch dialog from before would offer rows that are gone.
        closeBatchDialog();
        renderAlreadyBaptize();
    }
    renderNeedInfo();
}

void BaptizeNode::renderNotBaptize() {
    m_confirmText->setString("");
}

void BaptizeNode::renderAlreadyBaptize() {
    m_confirm->setVisible(true);
    // The box stays visible without a text, so the roll can still be accepted or cancelled.
    if (m_rollId == 0) {
        m_confirmText->setString("");
        return;
    }
    AddAttrInfo row = EquipList::instance()->getAddAttrInfo(m_rollId);
    // For a roll of 12 in a range of 5 to 20 the second line reads "+12(5-20)".
    const std::string shown = row.name + "\n+" + std::to_string(m_rollValue) + "(" +
                              std::to_string(row.min_value) + "-" + std::to_string(row.max_value) + ")";
    m_confirmText->setString(shown);
    m_confirmText->setColor(rgb(EquipList::instance()->getAddAttrColor(m_rollValue, row)));
}

void BaptizeNode::openBatchDialog(Equip* p) {
    BatchBaptizeNode* content = BatchBaptizeNode::create(p);
    if (!content) return;
    KvDialog* dialog = KvDialog::dialogWithContent(content, nullptr);
    if (!dialog) return;
    // The content's buttons report to this node, so their clicks are handled in onButtonClick, not
    // in the dialog content.
    content->getOkButton()->m_delegate = this;
    content->getCancelButton()->m_delegate = this;
    dialog->addTitle(text("pack_88"));
    dialog->setModal(true);
    dialog->setDelegate(this);
    dialog->show(KvDialog::kMessageBoxZOrder);
    m_dialog = dialog;
    m_batchContent = content;
}

// Does nothing when no dialog is open, so callers need not check. m_dialog is cleared and the
// delegate removed before close(), so closing does not lead back into onDialogClose for this
// dialog.
void BaptizeNode::closeBatchDialog() {
    if (!m_dialog) return;
    KvDialog* dialog = m_dialog;
    m_dialog = nullptr;
    if (m_batchContent) {
        m_batchContent->getOkButton()->m_delegate = nullptr;
        m_batchContent->getCancelButton()->m_delegate = nullptr;
    }
    m_batchContent = nullptr;
    dialog->setDelegate(nullptr);
    dialog->close();
}

void BaptizeNode::onDialogClose(KvDialog* dialog) {
    if (dialog != m_dialog) return;
    // Closed by anything else than its two buttons: forget it, so the next redraw may open a new one.
    if (m_batchContent) {
        m_batchContent->getOkButton()->m_delegate = nullptr;
        m_batchContent->getCancelButton()->m_delegate = nullptr;
    }
    m_dialog = nullptr;
    m_batchContent = nullptr;
}

// Marks a request as unanswered until onHttpPostBack sees one of the kRoutes commands. waitKey is
// the text key of the waiting message.
void BaptizeNode::send(int command, const std::string& query, const char* waitKey) {
    m_inFlight = true;
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, text(waitKey));
}

void BaptizeNode::onButtonClick(KvButton* button) {
    if (!button) return;
    const std::string id = "&id=" + std::to_string(m_pieceId);
    // Piece 7 with row 2 chosen gives "&id=7&pos=3&lot=", to which "0" is added for a single roll
    // and "1" for a batch.
    const std::string roll = id + "&pos=" + std::to_string(m_chosen + 1) + "&lot=";
    if (m_batchContent && button == m_batchContent->getOkButton()) {
        // Read before closeBatchDialog, which sets m_batchContent to null. The first candidate is
        // sent as ai=1.
        const int ai = m_batchContent->getChosen() + 1;
        closeBatchDialog();
        send(commandId(KvCommand::EquipmentUseResetInfo), id + "&ai=" + std::to_string(ai), "pack_92");
        return;
    }
    if (m_batchContent && button == m_batchContent->getCancelButton()) {
        closeBatchDialog();
        send(commandId(KvCommand::EquipmentCancelResetInfo),
             id + "&pos=" + std::to_string(m_chosen + 1) + "&lot=0", "pack_91");
        return;
    }
    // The batch and tip buttons are tested before the piece id, so they work even with no piece
    // set.
    if (m_findTip && button == m_findTip->getGoButton()) return m_findTip->goSource();
    if (!m_pieceId) return;
    if (button == m_reset) {
        // Without a chosen row nothing is sent, as the position would be 0.
        if (m_chosen >= 0) send(commandId(KvCommand::EquipmentGetResetInfo), roll + "0", "pack_91");
    } else if (button == m_batch) {
        if (!m_vip) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", text("pack_90"));
        } else if (m_chosen >= 0) {
            send(commandId(KvCommand::EquipmentGetResetInfo), roll + "1", "pack_91");
        }
    } else if (button == m_accept) {
        // The confirm box offers a single roll, so the candidate number is fixed at 1.
        send(commandId(KvCommand::EquipmentUseResetInfo), id + "&ai=1", "pack_92");
    } else if (button == m_cancel) {
        send(commandId(KvCommand::EquipmentCancelResetInfo), id, "pack_93");
    }
}

void BaptizeNode::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    const Route* route = nullptr;
    for (const Route& r : kRoutes)
        if (r.command == info->cmdId) route = &r;
    // Cleared before the status check, so a failed request does not block the batch dialog for
    // good, and before updateGenerals, so a redraw it causes may open the dialog.
    if (route) m_inFlight = false;
    if (info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // A reply to one of this node's commands without its member is reported as bad data and leaves
    // the model untouched. Replies to other commands skip this check.
    if (route && !replyMember(reply, route->member))
        return showBadData("BaptizeNode", route->member, "pack_94");
    GeneralListModel::instance()->updateGenerals(reply);
}

// The find tip for the clicked material is opened with this node passed along; its go button is
// handled in onButtonClick.
void BaptizeNode::onNeedListSel(NeedItem* item) {
    if (!item) return;
    EquipFindTip::reopen(m_findTip, item->getInfo().id, this, getParent());
}

} // namespace Korvane
