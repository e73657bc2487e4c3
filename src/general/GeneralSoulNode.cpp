/*
 * Builds the soul page and keeps it in step with two models, the tactics and the generals. setRes
 * chooses the general and render draws his slots and the store from the models. Presses come to
 * onButtonClick, which posts a command at once or asks first; a confirmed question goes on through
 * onDialogButtonClick, which finds out by the dialog's tag what to post. Answers are passed to the
 * models, whose notifications lead back to render, so the page doesn't edit its slots from a reply
 * directly.
 */
#include "general/GeneralSoulNode.h"

#include "engine/Director.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralENodeItem.h"
#include "general/GeneralEquipSoulNode.h"
#include "general/GeneralPSoulItem.h"
#include "general/GeneralPSoulListNode.h"
#include "general/GeneralSoulItem.h"
#include "general/GeneralUi.h"
#include "home/KvFirstScene.h"
#include "model/Errand.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/ReplyValue.h"
#include "model/TacticalListModel.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvMessageTip.h"
#include "ui/KvSprite.h"
#include "ui/KvUILayer.h"

#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

constexpr int kUnuseCmd = commandId(KvCommand::PackageDoUnuseTactical);
constexpr int kUseCmd = commandId(KvCommand::PackageDoUseTactical);
constexpr int kMergeCmd = commandId(KvCommand::TacticalDoMerge);
constexpr int kMergeAllCmd = commandId(KvCommand::TacticalDoMergeAll);
// Slots run left to right, then down. Slot 4 has index 3, which gives column 1 and row 1, so it
// sits at 226, 123.
constexpr float kSlotX[2] = {96.7f, 226};
constexpr float kSlotY[3] = {170, 123, 76};

void toast(const std::string& text) {
    KvMessageTip::showWithMessage(KvMessageTipFailure, "", text.c_str());
}

} // namespace

GeneralSoulNode::GeneralSoulNode() {
    KvRCManager::cacheResource(this, "general_soul.pvr.ccz", "general_soul.plist", nullptr);
}

GeneralSoulNode::~GeneralSoulNode() {
    KvHttpPost1::instance()->destroy(this);
    // init sets the flag after its last failing return, so a page that was only partly built
    // doesn't call on models it hasn't joined.
    if (m_listening) {
        TacticalListModel::instance()->destroy(this);
        GeneralListModel::instance()->destroy(this);
    }
    KvRCManager::releaseResources(this, false);
}

bool GeneralSoulNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width;
    for (const auto& [frame, x] :
         {std::pair<const char*, float>{"chapter_soul_title.png", 162},
          std::pair<const char*, float>{"chapter_soul_bag_title.png", width - 133}}) {
        GeneralUi::sprite(this, frame, eng::Point(0.5f, 0.5f), eng::Point(x, 231), 1);
        if (KvSprite* l =
                GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(x - 47, 231), 1))
            l->setScale(2);
        if (KvSprite* r =
                GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(x + 47, 231), 1)) {
            r->setScale(2);
            // The negative scale mirrors the cloud, so one picture serves both sides of the title.
            r->setScaleX(-2);
        }
    }
    for (int n = 1; n <= kSlots; ++n) {
        GeneralSoulItem* slot = GeneralSoulItem::create(n);
        if (!slot) return false;
        slot->setPosition(eng::Point(kSlotX[(n - 1) % 2], kSlotY[(n - 1) / 2]));
        // The slot's button needs no null check: GeneralSoulItem::init fails without one, and that
        // has been tested above.
        slot->getButton()->m_delegate = this;
        slot->clear();
        addChild(slot, 3);
        m_slots[static_cast<std::size_t>(n - 1)] = slot;
    }
    m_store = GeneralPSoulListNode::create();
    if (!m_store) return false;
    m_store->m_delegate = this;
    m_store->setPageButtons(this);
    m_store->setAnchorPoint(eng::Point(0, 1));
    m_store->setPosition(eng::Point(width - 215, 218));
    addChild(m_store, 3);
    // Builds a captioned button at height 36. It returns null when the button can't be made, and
    // init tests both results together afterwards.
    auto button = [this](const char* key, float x) {
        KvButton* b = KvButton::getCommonButtonV2(GeneralUi::text(key), 2, "com_click.wav");
        if (!b) return b;
        b->setPosition(eng::Point(x, 36));
        b->m_delegate = this;
        addChild(b, 3);
        return b;
    };
    m_down = button("general_90", 115);
    m_altar = button("general_91", 208);
    if (!m_down || !m_altar) return false;
    m_altar->setVisible(Errand::instance()->isUnLock(104001));
    // Joins the models last, when the slots and store that render relies on are in place.
    TacticalListModel::instance()->listeners.push_back(this);
    GeneralListModel::instance()->listeners.push_back(this);
    m_listening = true;
    return true;
}

// Switches the page to another general, or to none when null. The old card and selection are
// dropped and the slots closed before new data is drawn, so nothing of the previous general stays
// in them.
void GeneralSoulNode::setRes(GeneralModel* general, bool refresh) {
    (void)refresh;
    if (m_card0) m_card0->removeFromParentAndCleanup(true);
    m_card0 = nullptr;
    m_general = general;
    m_gId = general ? general->g_id : 0;
    if (general && (m_card0 = GeneralENodeItem::create())) {
        m_card0->setAnchorPoint(eng::Point(0, 1));
        m_card0->setPosition(eng::Point(77, 220));
        m_card0->setRes(general);
        addChild(m_card0, 1);
    }
    m_selected = 0;
    for (GeneralSoulItem* slot : m_slots)
        slot->clear();
    TacticalListModel* tactics = TacticalListModel::instance();
    // Tactics not loaded yet are requested, and drawing is left to a later model notification;
    // until then the slots stay closed and empty.
    if (!tactics->isLoaded())
        tactics->getTacticalsInfo();
    else
        render();
}

// Redraws slots and store from the models' present state. Without a general it returns at once, so
// the listener calls may come at any time after init.
void GeneralSoulNode::render() {
    if (!m_general) return;
    TacticalListModel* tactics = TacticalListModel::instance();
    const int open = GeneralListModel::instance()->getGeneralLevelInfoByLV(m_general->lv).tactical_num;
    for (int n = 1; n <= kSlots; ++n) {
        GeneralSoulItem* slot = getSlot(n);
        slot->m_gId = m_general->g_id;
        // The general's level gives the number of open slots, counted from the first: with
        // tactical_num 3, slots 1 to 3 open and 4 to 6 show the lock.
        slot->setEnabled(n <= open);
        // The general keeps tactic ids in a zero-based array while slots count from 1, hence n -
        // 1.
        slot->setRes(tactics->isLoaded() ? tactics->getTacticalModelById(m_general->tactical[n - 1])
                                         : nullptr);
    }
    // Sorting comes before the grids are collected, so that the store receives them in the new
    // order.
    tactics->sort();
    std::vector<TacticalGrid*> grids;
    for (int i = 0; i < TacticalListModel::kGridCount; ++i)
        grids.push_back(tactics->getTacticalGrid(i));
    m_store->setRes(grids);
    m_store->show();
}

void GeneralSoulNode::post(int command, const std::string& query, const char* wait) {
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, GeneralUi::text(wait));
}

// Clearing m_card matters as much as removing the node: onGeneralPSoulListSel opens no new card
// while it is set.
void GeneralSoulNode::closeCard() {
    if (m_card) m_card->removeFromParentAndCleanup(true);
    m_card = nullptr;
}

void GeneralSoulNode::onButtonClick(KvButton* button) {
    // Beyond this point a null button can't match a getter that returns null.
    if (!button) return;
    if (button == m_down) {
        if (m_general) GeneralUi::askConfirm(GeneralUi::text("general_92"), TakeOffAll, this);
        return;
    }
    if (button == m_altar) {
        KvFirstScene::Goto(15);
        // Climbs the parents to the nearest enclosing dialog panel and closes that one, leaving
        // panels further out alone. Outside a panel the loop ends without closing anything.
        for (eng::Node* n = getParent(); n; n = n->getParent()) {
            if (auto* panel = dynamic_cast<KvDialogPanel*>(n)) {
                panel->onClose();
                break;
            }
        }
        return;
    }
    if (button == m_store->getMergeButton()) {
        m_store->merge();
        return;
    }
    if (button == m_store->getMergeAllButton()) {
        GeneralUi::askConfirm(GeneralUi::text("general_48"), MergeAll, this);
        return;
    }
    if (button == m_store->getOkButton()) {
        // A merge needs two ticked tactics, and the first two in the store's list are taken.
        const std::vector<GeneralPSoulItem*> ticked = m_store->getMergeData();
        if (ticked.size() < 2) return;
        TacticalModel* first = ticked[0]->getTactic();
        TacticalModel* second = ticked[1]->getTactic();
        if (!first || !second) return;
        // The tactic with the lower eatId is named as absorbed; on a tie it is the first ticked.
        // With 3 and 5 the first is absorbed, with 5 and 3 the second.
        const bool firstAbsorbed = first->eatId() <= second->eatId();
        TacticalModel* absorbed = firstAbsorbed ? first : second;
        TacticalModel* keeper = firstAbsorbed ? second : first;
        const std::string text = GeneralUi::formatText(
            GeneralUi::text("general_47"),
            {keeper->info.name, std::to_string(keeper->lv), absorbed->info.name, std::to_string(absorbed->lv),
             std::to_string(static_cast<long long>(absorbed->exp) + absorbed->info.exp)});
        GeneralUi::askConfirm(text, MergeTwo, this);
        return;
    }
    if (m_card && button == m_card->getUseButton()) {
        TacticalModel* tactic = m_card->getTactic();
        int target = 0;
        // Finds the lowest slot that is open and empty; the loop stops once target is set. With
        // three open slots and the first one filled, target becomes 2. Zero means no slot is free,
        // and a message is shown instead of a request.
        for (int n = 1; n <= kSlots && !target; ++n)
            if (getSlot(n)->enabled() && !getSlot(n)->getTactic()) target = n;
        if (!target)
            toast(GeneralUi::text("general_94"));
        else if (tactic && m_general)
            post(kUseCmd,
                 "&id=" + std::to_string(tactic->id) + "&g_id=" + std::to_string(m_gId) +
                     "&t_pos=" + std::to_string(target),
                 "general_93");
        // Closed last, since the tactic was read from the card; the card goes away whether or not
        // a request was sent.
        closeCard();
        return;
    }
    // What remains is a press on a slot: a closed one tells the level that opens it, a filled one
    // asks to take its tactic off, an empty open one does nothing.
    for (GeneralSoulItem* slot : m_slots) {
        if (slot->getButton() != button) continue;
        if (!slot->enabled()) {
            const GeneralLevelInfo row =
                GeneralListModel::instance()->getGeneralLevelInfoByTNum(slot->getSlot());
            // A slot no level opens names no level.
            toast(row.lv > 0 ? GeneralUi::format(GeneralUi::text("general_96"), {row.lv}) : std::string());
        } else if (TacticalModel* tactic = slot->getTactic()) {
            // Remembers the slot until the question is answered. setRes zeroes it, so an answer
            // given after a change of general takes nothing off.
            m_selected = slot->getSlot();
            GeneralUi::askConfirm(GeneralUi::formatText(GeneralUi::text("general_95"), {tactic->info.name}),
                                  TakeOffOne, this);
        }
        return;
    }
}

void GeneralSoulNode::onGeneralPSoulListSel(GeneralPSoulItem* item) {
    // One card at a time: further picks are ignored until closeCard has run.
    if (m_card || !item || !item->getTactic()) return;
    TacticalModel* tactic = item->getTactic();
    if (tactic->t_id == kNoCard) {
        toast(GeneralUi::text("general_81"));
        return;
    }
    m_card = GeneralEquipSoulNode::create();
    if (!m_card) return;
    // The page listens to the card's touch layer, and a touch there closes the card in
    // onTouchDown.
    m_card->getTouchLayer()->setTouchDelegate(this);
    m_card->getUseButton()->m_delegate = this;
    addChild(m_card, 10);
    m_card->setRes(tactic);
}

void GeneralSoulNode::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)event;
    if (m_card && node == m_card->getTouchLayer()) closeCard();
}

void GeneralSoulNode::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is the confirming answer; others end here with nothing posted.
    if (!dialog || index != 0) return;
    switch (dialog->getTag()) {
    case TakeOffOne:
        if (m_general && m_selected)
            post(kUnuseCmd, "&g_id=" + std::to_string(m_gId) + "&t_pos=" + std::to_string(m_selected),
                 "general_97");
        break;
    case TakeOffAll:
        // Position 0 asks for the whole set, as slots are numbered from 1.
        if (m_general) post(kUnuseCmd, "&g_id=" + std::to_string(m_gId) + "&t_pos=0", "general_98");
        break;
    case MergeAll:
        post(kMergeAllCmd, "", "general_99");
        break;
    case MergeTwo: {
        // The ticks are read again, because the store may have been redrawn while the question was
        // open; fewer than two now means no merge.
        const std::vector<GeneralPSoulItem*> ticked = m_store->getMergeData();
        if (ticked.size() < 2 || !ticked[0]->getTactic() || !ticked[1]->getTactic()) break;
        post(kMergeCmd,
             "&id=" + std::to_string(ticked[0]->getTactic()->id) +
                 "&e_id=" + std::to_string(ticked[1]->getTactic()->id),
             "general_87");
        break;
    }
    default:
        break;
    }
}

void GeneralSoulNode::onTacticalkSel(unsigned char code) {
    // Other codes leave the page as drawn.
    if (code == 112) render();
}

void GeneralSoulNode::onGeneralSel(unsigned char code) {
    if (code != 136) return;
    // A rebuilt roster holds new records: the page finds its general again by id.
    if (m_gId) m_general = GeneralListModel::instance()->getGeneralModel(m_gId);
    render();
}

// Handles the answers to the four commands. A failed request is dropped here, so models and ticks
// keep their state.
void GeneralSoulNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const int cmd = info->cmdId;
    const char* member = cmd == kUnuseCmd      ? "package|dounusetactical"
                         : cmd == kUseCmd      ? "package|dousetactical"
                         : cmd == kMergeCmd    ? "tactical|domerge"
                         : cmd == kMergeAllCmd ? "tactical|domergeall"
                                               : nullptr;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // A reply without the member named after its command is reported and goes no further, so
    // neither model sees it. A command outside the four has no member and skips this test.
    if (member && !replyMember(reply, member)) {
        GeneralUi::showBadData("GeneralSoulNode", member);
        return;
    }
    // Ticks are dropped before the models change, so that a redraw they set off doesn't start from
    // ticks on tactics that may be gone.
    if (cmd == kUnuseCmd || cmd == kMergeCmd) m_store->unmerge();
    // Tactics go first: render looks the generals' slot ids up in the tactics model, which should
    // know them by then.
    TacticalListModel::instance()->upItemsInfo(reply, true);
    GeneralListModel::instance()->updateGenerals(reply);
}

} // namespace Korvane
