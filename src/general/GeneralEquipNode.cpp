/*
 * Shows the chosen general's worn pieces beside the bag grid and sends the requests that put
 * pieces on or take them off. A click on a worn piece or a grid cell opens a tip, and the tip's
 * button posts the request. The reply updates the generals model, after which the page finds its
 * general again by id and redraws the slots. The page holds one reference to the open tip from
 * openTip until forgetTip, the single place where that tie is undone.
 */
#include "general/GeneralEquipNode.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/EquipMakeItem.h"
#include "general/GEquipItem.h"
#include "general/GEquipListNode.h"
#include "general/GeneralENodeItem.h"
#include "general/GeneralUi.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvEquipWindows.h"
#include "ui/KvPanelV2.h"
#include "ui/KvSprite.h"

#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

constexpr int kUseCmd = commandId(KvCommand::PackageDoUseEquipment);
constexpr int kUnuseCmd = commandId(KvCommand::PackageDoUnuseEquipment);

KvButton* commonButton(eng::Node* parent, const char* key, int style, const eng::Point& at,
                       KvButtonDelegate* delegate) {
    KvButton* b = KvButton::getCommonButtonV2(commonText(key), style, "com_click.wav");
    if (!b) return nullptr;
    b->setPosition(at);
    b->m_delegate = delegate;
    parent->addChild(b, 3);
    return b;
}

} // namespace

// Each row gives the record field that holds the worn piece's id and the place of its item.
// renderEquip reads the id through the member pointer, and m_items uses the same index. The slots
// form two columns, x = 90.4 and 216.2, with rows 42 apart.
const std::array<GeneralEquipNode::Slot, GeneralEquipNode::kSlots> GeneralEquipNode::kSlotTable = {{
    {&GeneralModel::helmet, 3, 90.4f, 187.4f},
    {&GeneralModel::treasure, 4, 216.2f, 187.4f},
    {&GeneralModel::armor, 2, 90.4f, 145.4f},
    {&GeneralModel::shield, 6, 216.2f, 145.4f},
    {&GeneralModel::arm, 1, 90.4f, 103.4f},
    {&GeneralModel::mounts, 5, 216.2f, 103.4f},
}};

// init can fail before the page joins the bag's listeners, hence the flag. The tip lives in the
// scene, not under this node, so its pointers back to the page must be cleared here.
GeneralEquipNode::~GeneralEquipNode() {
    KvHttpPost1::instance()->destroy(this);
    if (m_listening) PackList::instance()->destroy(this);
    forgetTip();
}

bool GeneralEquipNode::init() {
    if (!eng::Node::init()) return false;
    GeneralUi::sprite(this, "general_eq_title.png", eng::Point(0.5f, 0.5f), eng::Point(165, 231), 1);
    if (KvSprite* cloud =
            GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(119, 230), 1))
        cloud->setScale(2);
    if (KvSprite* cloud =
            GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(210, 230), 1)) {
        // setScale sets both axes, so the negative x scale that mirrors the picture has to come
        // after it.
        cloud->setScale(2);
        cloud->setScaleX(-2);
    }
    m_down = commonButton(this, "Removing", 2, eng::Point(124, 34), this);
    m_shop = commonButton(this, "buy", 65538, eng::Point(214, 34), this);
    if (!m_down || !m_shop) return false;
    GeneralUi::sprite(this, "general_eq_box.png", eng::Point(0, 1), eng::Point(88, 190), 2);

    PackList* bag = PackList::instance();
    // Joined before the bag is requested, so that the notification of its arrival can reach this
    // page.
    bag->listeners.push_back(this);
    m_listening = true;
    if (!bag->isLoaded()) bag->getItemsInfo();
    initEquiplayer();
    return m_grid != nullptr;
}

void GeneralEquipNode::initEquiplayer() {
    auto* grid = new GEquipListNode();
    // Given to the autorelease pool before init, so the failure path needs no release. m_grid then
    // stays null and init returns false.
    grid->autorelease();
    if (!grid->init()) {
        eng::logWarning("GeneralEquipNode", "the bag grid could not be built");
        return;
    }
    grid->show();
    grid->m_delegate = this;
    grid->setAnchorPoint(eng::Point(0, 1));
    grid->setPosition(eng::Point(287, 214));
    addChild(grid, 3);
    m_grid = grid;
}

// Replaces the figure card instead of refilling it, then redraws the slots. Null empties both and
// sets the id to 0.
void GeneralEquipNode::setRes(GeneralModel* general, bool refresh) {
    (void)refresh;
    if (m_card) {
        m_card->removeFromParentAndCleanup(true);
        m_card = nullptr;
    }
    if (general) {
        m_card = GeneralENodeItem::create();
        if (m_card) {
            m_card->setAnchorPoint(eng::Point(0, 1));
            m_card->setPosition(eng::Point(82, 218));
            m_card->setRes(general);
            addChild(m_card, 1);
        }
    }
    m_general = general;
    m_gId = general ? general->g_id : 0;
    renderEquip();
}

void GeneralEquipNode::clearEquipMake() {
    // m_lookup points at the same items as m_items, so it is emptied before they are removed.
    // m_items keeps one place per slot, while m_lookup lists only the filled ones for the click
    // search.
    m_lookup.clear();
    for (EquipMakeItem*& item : m_items) {
        if (!item) continue;
        item->removeFromParentAndCleanup(true);
        item = nullptr;
    }
}

// Rebuilds the worn pieces and returns the grid to its first page. With no general the loop ends
// at once and the slots stay empty; an id of 0 marks an empty slot.
void GeneralEquipNode::renderEquip() {
    clearEquipMake();
    for (std::size_t i = 0; m_general && i < kSlotTable.size(); ++i) {
        const int pieceId = m_general->*kSlotTable[i].field;
        if (pieceId == 0) continue;
        EquipMakeItem* item = EquipMakeItem::create();
        if (!item) continue;
        item->setPosition(eng::Point(kSlotTable[i].x, kSlotTable[i].y));
        Equip* piece = EquipList::instance()->getEquipByEid(pieceId);
        if (!piece)
            eng::logWarning("GeneralEquipNode", "general %d wears piece %d that the equipment list lacks",
                            m_general->g_id, pieceId);
        // A piece the list lacks is passed on as null. Its item still fills the slot, but
        // onButtonClick opens no tip for it.
        item->setRes(piece);
        item->getButton()->m_delegate = this;
        addChild(item, 10);
        m_items[i] = item;
        m_lookup.push_back(item);
    }
    if (m_grid) {
        m_grid->setCurrentPage(1);
        m_grid->show();
    }
}

// For general 7, position 5 and group 2 the query is "&pos=5&g_id=7&e_pos=2".
void GeneralEquipNode::post(int command, int pos, int group) {
    const std::string query =
        "&pos=" + std::to_string(pos) + "&g_id=" + std::to_string(m_gId) + "&e_pos=" + std::to_string(group);
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, "");
}

void GeneralEquipNode::downHandler() {
    // Sends 0 for both positions, unlike the tip's button, which sends those of its own piece.
    post(kUnuseCmd, 0, 0);
}

void GeneralEquipNode::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_shop) {
        KvEquipWindows::shops().call(KvEquipWindows::kWindow);
        return;
    }
    if (button == m_down) {
        downHandler();
        return;
    }
    // The request is posted first, because forgetTip clears m_tipPiece, from which the positions
    // are read.
    if (m_tip && (button == m_tipPutOn || button == m_tipTakeOff)) {
        if (m_tipPiece)
            post(button == m_tipPutOn ? kUseCmd : kUnuseCmd, m_tipPiece->pos(), m_tipPiece->epos());
        // The tip goes at the end of the frame, after its button has finished this click.
        m_tip->removeFromParentAndCleanup(true);
        forgetTip();
        return;
    }
    for (EquipMakeItem* item : m_lookup) {
        if (item->getButton() == button && item->getPiece()) {
            openTip(item->getPiece());
            return;
        }
    }
}

void GeneralEquipNode::onGEquipListSel(GEquipItem* item) {
    if (!item || !item->getGrid()) return;
    // The cast gives null for an empty slot or an item that is not equipment, and then no tip
    // opens.
    if (auto* piece = dynamic_cast<Equip*>(item->getGrid()->item)) openTip(piece);
}

// Lets go of an earlier tip before taking a new one, so one tip at a time reports to the page.
void GeneralEquipNode::openTip(Equip* piece) {
    forgetTip();
    KvEquipWindows::Tip tip = KvEquipWindows::tips().call(KvEquipWindows::kWindow, piece);
    if (!tip.panel) return;
    // A piece with a general's id is worn and gets the take-off button wired; otherwise it is the
    // put-on button.
    KvButton* button = piece->getGId() != 0 ? tip.takeOff : tip.putOn;
    if (button) button->m_delegate = this;
    m_tip = tip.panel;
    // Balanced by the autorelease in forgetTip; it keeps m_tip valid even after the scene has
    // dropped the panel.
    m_tip->retain();
    m_tipPutOn = tip.putOn;
    m_tipTakeOff = tip.takeOff;
    m_tipPiece = piece;
    m_tip->m_panelDelegate = this;
    m_tip->showInScene(true);
}

// Does nothing when no tip is held, so it can be called repeatedly. Delegates are cleared only
// where they still point at this page.
void GeneralEquipNode::forgetTip() {
    if (!m_tip) return;
    KvPanelV2* tip = m_tip;
    m_tip = nullptr;
    if (tip->m_panelDelegate == this) tip->m_panelDelegate = nullptr;
    for (KvButton* button : {m_tipPutOn, m_tipTakeOff})
        if (button && button->m_delegate == this) button->m_delegate = nullptr;
    m_tipPutOn = m_tipTakeOff = nullptr;
    m_tipPiece = nullptr;
    // Autorelease delays the drop, so a tip whose own click or close callback led here is not
    // freed while that callback still runs.
    tip->autorelease();
}

// Forgets the tip when it closes by itself; a different panel is ignored.
void GeneralEquipNode::onDialogPanelClose(KvDialogPanel* panel) {
    if (panel && panel == m_tip) forgetTip();
}

void GeneralEquipNode::onPackSel(unsigned char code) {
    if (code != PackList::kUpdateCode) return;
    renderEquip();
    if (m_grid) m_grid->show();
}

// Failed posts and other commands are dropped. The model is updated before the lookup by id, so
// the redraw uses the new record.
void GeneralEquipNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const char* member = info->cmdId == kUseCmd     ? "package|douseequipment"
                         : info->cmdId == kUnuseCmd ? "package|dounuseequipment"
                                                    : nullptr;
    if (!member) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, member)) {
        GeneralUi::showBadData("GeneralEquipNode", member);
        return;
    }
    GeneralListModel* generals = GeneralListModel::instance();
    generals->updateGenerals(reply);
    // A rebuilt roster holds new records: the page finds its general again by id.
    m_general = m_gId ? generals->getGeneralModel(m_gId) : nullptr;
    renderEquip();
}

} // namespace Korvane
