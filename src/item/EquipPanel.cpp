// The forging window: roster, strip, tabs and the empty-slot offer, and command 15.
#include "item/EquipPanel.h"

#include "item/BaptizeNode.h"
#include "item/ComposeNode.h"
#include "item/EnhancedNode.h"
#include "item/EquipForgeText.h"
#include "item/EquipItem.h"
#include "item/EquipListNode.h"
#include "item/EquipSellNode.h"
#include "item/UpStarNode.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/Errand.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/ItemHelpers.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

namespace {

constexpr unsigned char kGeneralsChanged = 136;
constexpr const char* kBuyUseMember = "equipment|dobuyuse";
// Indexed by Page, so the order must follow the enum: init uses the same i for title, position,
// m_tabs and the comparison with m_page.
const char* const kTabTitles[EquipPanel::kPages] = {"pack_122", "pack_123", "pack_124", "pack_125"};
const eng::Point kTabAt(68, 74);

// When no framed box can be made, a plain node of the same size takes its place, so callers can
// position and add the result without a null test.
eng::Node* box(const char* frame, const eng::Size& size) {
    eng::Node* node = KvStretchableImage::boxOfFrame(frame, size);
    if (!node) node = eng::Node::create();
    node->setContentSize(size);
    return node;
}

// The chosen tab keeps its chosen face through touches, the others their normal one.
void showTabState(KvButton* tab, bool chosen) {
    const std::int32_t state = chosen ? KvButtonStatePressed : KvButtonStateNormal;
    tab->m_heldState = state;
    tab->showDisplayFrameByState(state);
}

// The content holds the node and the caller keeps a plain pointer. If creation fails the page's
// member stays null, which getTabNode and handPiece pass over.
template <typename Tab> Tab* makeTab(eng::Node* content) {
    Tab* tab = Tab::create();
    if (!tab) return nullptr;
    tab->setPosition(kTabAt);
    content->addChild(tab, 5);
    return tab;
}

} // namespace

EquipPanel::EquipPanel() {
    KvRCManager::cacheResource(this, "equip.png", "equip.plist", nullptr);
}

// The post service, both listener lists and the equipment list may still hold this window by
// pointer, so it withdraws from them before it is gone. The equipment list has a single listener
// place, cleared only if no other object has taken it since.
EquipPanel::~EquipPanel() {
    KvHttpPost1::instance()->destroy(this);
    GeneralListModel::instance()->destroy(this);
    PackList::instance()->destroy(this);
    if (EquipList::instance()->listener == this) EquipList::instance()->listener = nullptr;
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(EquipForgeText::kTable);
}

bool EquipPanel::init(int page) {
    // Settled before anything is built, because m_page indexes m_tabs in onButtonClick; a page of
    // 7 or -1 becomes 0.
    m_page = page >= Enhance && page <= Reroll ? page : Enhance;
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init("", eng::Size(width, 288))) return false;
    eng::Node* content = getContent();
    eng::Node* outer = box("com_box.png", eng::Size(width - 18, 243));
    outer->setAnchorPoint(eng::Point(0.5f, 0));
    outer->setPosition(eng::Point(width / 2, 10));
    content->addChild(outer);
    const eng::Size innerSize(width - 81, 236.4f);
    eng::Node* inner = box("com_box.png", innerSize);
    inner->setAnchorPoint(eng::Point(0, 0));
    inner->setPosition(eng::Point(68, 12));
    content->addChild(inner);

    // Registered before the load requests further down, so their notices can find this window.
    // Assigning listener displaces an earlier holder, while the two models below keep lists. If
    // init fails later, the destructor still withdraws all three.
    EquipList::instance()->listener = this;
    GeneralListModel* generals = GeneralListModel::instance();
    generals->listeners.push_back(this);
    PackList* bag = PackList::instance();
    bag->listeners.push_back(this);
    m_listening = true;

    m_roster = KvGeneralRoster::rosters().call(
        KvGeneralRoster::kRoster, [this](GeneralModel* general, int row) { onGeneralListSel(general, row); });
    if (m_roster.node) {
        m_roster.node->setPosition(eng::Point(14, 238));
        content->addChild(m_roster.node, 10);
    }

    eng::Node* line = box("com_op_line.png", eng::Size(width - 20, 4));
    line->setPosition(eng::Point(width / 2, 254));
    content->addChild(line, 1);
    eng::Node* underline = box("common_un_line.png", eng::Size(innerSize.width - 20, 2));
    underline->setPosition(eng::Point(68 + innerSize.width / 2, 74));
    content->addChild(underline, 1);
    KvSprite* stripBox = KvSprite::spriteWithFrameName("equipment_common_box.png");
    eng::Node* stripGround = stripBox ? static_cast<eng::Node*>(stripBox) : eng::Node::create();
    stripGround->setPosition(eng::Point(68 + innerSize.width / 2, 40));
    content->addChild(stripGround, 1);

    m_strip = EquipListNode::create();
    // resetEquip and onGeneralListSel use m_strip without a test, so init must not succeed without
    // it.
    if (!m_strip) return false;
    m_strip->m_delegate = this;
    const eng::Size ground = stripGround->getContentSize();
    m_strip->setPosition(eng::Point(stripGround->getPositionX() - ground.width / 2,
                                    stripGround->getPositionY() + ground.height / 2));
    content->addChild(m_strip, 2);

    for (int i = 0; i < kPages; ++i) {
        KvButton* tab =
            KvButton::buttonWithTitleImages(EquipForgeText::text(kTabTitles[i]), "com_tab_normal.png",
                                            "com_tab_choose.png", "com_tab_disable.png", "com_click.wav");
        if (!tab) return false;
        tab->m_delegate = this;
        // Tabs stand 65.3 apart: x is 12, 77.3, 142.6 and 207.9.
        tab->setPosition(eng::Point(12 + 65.3f * static_cast<float>(i), 254));
        content->addChild(tab, 3);
        m_tabs[static_cast<std::size_t>(i)] = tab;
        showTabState(tab, i == m_page);
    }
    Errand* errand = Errand::instance();
    errand->checkGuideButton(111003, m_tabs[Compose]);
    errand->checkGuideButton(111004, m_tabs[Reroll]);
    errand->checkGuideButton(111014, m_tabs[UpStar]);
    if (errand->isEquipGuide() && m_closeButton) errand->registerGuideData(kCloseGuideId, 10, m_closeButton);

    // The tab node must exist before the first roster choice, since that choice leads through the
    // strip to onEquipListSel, which hands the piece to it.
    showTab(m_page);
    if (!generals->isLoaded()) generals->getGenerals();
    if (!bag->isLoaded()) bag->getItemsInfo();
    if (m_roster.choose) m_roster.choose(0);
    return true;
}

GeneralModel* EquipPanel::getGeneral() const {
    return m_gId ? GeneralListModel::instance()->getGeneralModel(m_gId) : nullptr;
}

Equip* EquipPanel::getPiece() const {
    return EquipForgeText::piece(m_pieceId);
}

// The order of the tests does not matter, because hideTabs clears all four pointers before showTab
// fills one.
eng::Node* EquipPanel::getTabNode() const {
    if (m_enhanced) return m_enhanced;
    if (m_compose) return m_compose;
    if (m_upStar) return m_upStar;
    return m_baptize;
}

// Choosing a general keeps the slot: with slot 3 chosen, the next general also opens at slot 3.
// m_gId is set first because resetEquip reads it through getGeneral. A null general leaves the
// previous choice in place.
void EquipPanel::onGeneralListSel(GeneralModel* general, int row) {
    if (!general) return;
    m_gId = general->g_id;
    // Limited to what a byte holds: -1 becomes 0, and 300 becomes 255 instead of wrapping to 44.
    m_row = static_cast<unsigned char>(row < 0 ? 0 : row > 255 ? 255 : row);
    resetEquip();
    m_strip->setChoose(m_index);
}

void EquipPanel::resetEquip() {
    std::array<Equip*, EquipListNode::kSlots> pieces = {};
    if (GeneralModel* general = getGeneral()) {
        EquipList* equips = EquipList::instance();
        // This order defines what a strip index means and must match EquipSellNode::groupOfSlot:
        // index 3 is armor here and group 2 there.
        const int ids[EquipListNode::kSlots] = {general->arm,   general->helmet, general->treasure,
                                                general->armor, general->shield, general->mounts};
        for (int i = 0; i < EquipListNode::kSlots; ++i)
            pieces[static_cast<std::size_t>(i)] = ids[i] ? equips->getEquipByEid(ids[i]) : nullptr;
    }
    m_strip->setRes(pieces);
    m_strip->show();
}

void EquipPanel::onEquipListSel(EquipItem* item) {
    if (!item) return;
    m_index = static_cast<unsigned char>(item->m_index);
    Equip* piece = item->getPiece();
    m_pieceId = piece ? piece->getId() : 0;
    // Removed in both cases: showEquipSellNode overwrites m_sell, and an older offer left in the
    // content could no longer be reached through it.
    hideEquipSellNode();
    eng::Node* tab = getTabNode();
    if (piece) {
        handPiece(piece);
        if (tab) tab->setVisible(true);
    } else {
        // Hidden, not removed, so that a filled slot chosen later can show the same node with its
        // own piece.
        if (tab) tab->setVisible(false);
        showEquipSellNode(m_index, getGeneral());
    }
}

void EquipPanel::handPiece(Equip* piece) {
    if (m_enhanced)
        m_enhanced->setRes(piece);
    else if (m_compose)
        m_compose->setRes(piece);
    else if (m_upStar)
        m_upStar->setRes(piece);
    else if (m_baptize)
        m_baptize->setRes(piece);
}

// Adds without removing, so an earlier tab node must be taken away by hideTabs first. The default
// is Reroll, as m_page is kept within the four pages.
void EquipPanel::showTab(int page) {
    eng::Node* content = getContent();
    switch (page) {
    case Enhance:
        m_enhanced = makeTab<EnhancedNode>(content);
        break;
    case Compose:
        m_compose = makeTab<ComposeNode>(content);
        break;
    case UpStar:
        m_upStar = makeTab<UpStarNode>(content);
        break;
    default:
        m_baptize = makeTab<BaptizeNode>(content);
        break;
    }
}

void EquipPanel::hideTabs() {
    eng::Node* tabs[] = {m_enhanced, m_compose, m_upStar, m_baptize};
    for (eng::Node* tab : tabs)
        if (tab) tab->removeFromParent();
    m_enhanced = nullptr;
    m_compose = nullptr;
    m_upStar = nullptr;
    m_baptize = nullptr;
}

void EquipPanel::showEquipSellNode(int index, GeneralModel* general) {
    EquipSellNode* node = EquipSellNode::create();
    // A successful init guarantees both buttons, which the next lines use untested; on failure
    // m_sell stays null and the slot shows no offer.
    if (!node || !node->init(index, general, 0)) return;
    node->getBuyButton()->m_delegate = this;
    node->getUseButton()->m_delegate = this;
    node->setPosition(kTabAt);
    getContent()->addChild(node, 5);
    m_sell = node;
    if (Errand::instance()->isEquipGuide())
        Errand::instance()->registerGuideData(kBuyGuideId, 10, node->getBuyButton());
}

void EquipPanel::hideEquipSellNode() {
    if (m_sell) m_sell->removeFromParent();
    m_sell = nullptr;
}

void EquipPanel::onButtonClick(KvButton* button) {
    for (int i = 0; i < kPages; ++i) {
        if (button != m_tabs[static_cast<std::size_t>(i)] || i == m_page) continue;
        // m_page still names the old tab here, so it must change only after that tab's face is
        // reset.
        showTabState(m_tabs[static_cast<std::size_t>(m_page)], false);
        showTabState(button, true);
        m_page = i;
        hideTabs();
        showTab(i);
        // Repeats the current choice so that the new node receives the piece, or is hidden again
        // if the slot is empty.
        if (m_roster.choose) m_roster.choose(m_row);
        break;
    }
    if (m_sell && button) {
        if (button == m_sell->getBuyButton() || button->getTag() == EquipSellNode::kBuyTag)
            buyHandler();
        else if (button == m_sell->getUseButton() || button->getTag() == EquipSellNode::kUseTag) {
            // Returns at once, because useHandler has closed the window and the base handler must
            // not run on it afterwards.
            useHandler();
            return;
        }
    }
    if (button && button == m_closeButton) Errand::instance()->guideStepFinish();
    KvPanelV2::onButtonClick(button);
}

void EquipPanel::buyHandler() {
    GeneralModel* general = getGeneral();
    if (!m_sell || !general || m_sell->getInfo().id == 0) return;
    const EquipInfo& row = m_sell->getInfo();
    // For row 12 and general 7 the query starts with &e_id=12&g_id=7; the position is derived from
    // the row's type, not from m_index.
    const std::string query = "&e_id=" + std::to_string(row.id) + "&g_id=" + std::to_string(general->g_id) +
                              "&e_pos=" + std::to_string(getItemEPos(row.type));
    KvHttpPost1::instance()->postToUrl(this, KvCommand::EquipmentDoBuyUse, query.c_str(), nullptr,
                                       EquipForgeText::text("pack_127"));
}

void EquipPanel::useHandler() {
    // The other window is asked for first, while m_row can still be read; onClose may end this
    // one.
    KvGeneralRoster::windows().call(KvGeneralRoster::kRoster, 1, m_row);
    onClose();
}

// Nothing is redrawn here: the reply goes into the generals model and the redraw follows from the
// notices. A failed request is ignored.
void EquipPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::EquipmentDoBuyUse)) {
        // A purchase reply without the expected member is reported and dropped, so the generals
        // are not updated and the guide step stays open.
        if (!replyMember(reply, kBuyUseMember)) {
            EquipForgeText::showBadData("EquipPanel", kBuyUseMember, "pack_126");
            return;
        }
        if (Errand::instance()->isEquipGuide()) Errand::instance()->guideStepFinish();
    }
    GeneralListModel::instance()->updateGenerals(reply);
}

void EquipPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    Errand* errand = Errand::instance();
    if (errand->isEquipGuide() && !errand->isTaskGuideStep()) errand->guideStepFinish();
}

void EquipPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

// The choice is repeated by row, not by id: m_gId becomes that of whichever general now stands at
// m_row. Repeating it also refills strip, tab and offer.
void EquipPanel::onGeneralSel(unsigned char code) {
    if (code != kGeneralsChanged || !m_roster.show) return;
    m_roster.show();
    m_roster.choose(m_row);
}

// A changed bag can turn the wear button on or off, and repeating the choice builds the offer
// again.
void EquipPanel::onPackSel(unsigned char code) {
    if (code != PackList::kUpdateCode || !m_roster.show) return;
    m_roster.show();
    m_roster.choose(m_row);
}

void EquipPanel::onEquipSel(unsigned char code) {
    if (code != EquipList::kUpdateCode) return;
    resetEquip();
    m_strip->resetChoose();
}

} // namespace Korvane
