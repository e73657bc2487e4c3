// The world HUD's war-prop drawer: opening and closing it, the grids and what a tap on one does, the
// prop tip and its use, the draw again and the grid purchase, and the replies of the props commands
// (140, 145 to 147) and of the active effects (139).
#include "world/WorldUI.h"

#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "world/CountryPropTip.h"
#include "world/PropItem.h"
#include "world/PropListNode.h"
#include "world/PropNode.h"
#include "world/PropReplies.h"
#include "world/WorldArt.h"
#include "world/WorldReplyReader.h"

#include "engine/Array.h"
#include "engine/CallFunc.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>

namespace Korvane {

// Slides the drawer node and both handle buttons by 50 points. On a root 960 wide the node rests
// at x 455 open and 505 closed, the handles at 910 and 960. Does nothing until the drawer and both
// handles exist.
void WorldUI::openDrawer(bool open) {
    if (!m_propNode || !m_drawerOpen || !m_drawerClose) return;
    const eng::Size size = m_root->getContentSize();
    const float x = open ? size.width * 0.5f - 25 : size.width * 0.5f + 25;
    // Stopping a running slide also drops its callback, so a half-done opening can't switch the
    // handles after a close has begun.
    m_propNode->stopAllActions();
    m_propNode->runAction(
        eng::Sequence::create({eng::MoveTo::create(kDrawerMove, eng::Point(x, size.height * 0.5f)),
                               eng::CallFunc::create([this, open] {
                                   // The handles swap when the slide ends, so the pressed one
                                   // stays visible while it moves.
                                   m_drawerOpen->setVisible(!open);
                                   m_drawerClose->setVisible(open);
                               })}));
    const eng::Point button =
        open ? eng::Point(size.width - 50, size.height / 2) : eng::Point(size.width, size.height / 2);
    m_drawerOpen->runAction(eng::MoveTo::create(kDrawerMove, button));
    m_drawerClose->runAction(eng::MoveTo::create(kDrawerMove, button));
}

bool WorldUI::onPropButton(KvButton* button) {
    if (button == m_drawerOpen) {
        openDrawer(true);
        return true;
    }
    if (button == m_drawerClose) {
        openDrawer(false);
        return true;
    }
    if (m_propNode && button == m_propNode->getRefreshButton()) {
        // With no grids all_of is true, so an empty drawer gets the message instead of the paid
        // question.
        const bool allUsed =
            std::all_of(m_props.begin(), m_props.end(), [](const PropData& p) { return p.used; });
        if (allUsed)
            KvDialog::showMessageBox(WorldArt::text("world_32"), commonText("tip"), nullptr);
        else
            ask(kvFormatText(WorldArt::text("world_31"),
                             {GlobalConfig::getValueByName("props_refresh_cost")}),
                kRefreshPropsDialog);
        return true;
    }
    if ((button == m_useButton || button == m_targetUseButton) && m_tappedItem) {
        PropItem* item = m_tappedItem;
        // Read before closePropTip, which sets both button pointers to null. The tapped item
        // survives that call, but is copied first all the same.
        const bool targeted = button == m_targetUseButton;
        closePropTip();
        // A prop with a target is just marked here and nothing is sent yet; one without a target
        // asks first.
        if (targeted)
            setSelectedPropRenderer(item);
        else
            ask(kvFormatText(WorldArt::text("world_29"), {item->propInfo().name}), kUsePropDialog);
        return true;
    }
    return false;
}

// Takes the grid from the list's selection, so -1, for no drawer or no selection, sends nothing.
// List index 2 goes out as num=3, with id and c_id 0.
void WorldUI::sendUse() {
    const int index = m_propNode ? m_propNode->getList()->getSelectedIndex() : -1;
    if (index < 0) return;
    // The reply marks this grid, whatever the column shows by then.
    m_pendingUseGrid = index + 1;
    // City 0 makes onPropUsed mark the use by its grid number instead of by the selected target
    // item.
    m_targetCity = 0;
    char query[64];
    std::snprintf(query, sizeof query, "&num=%d&id=%d&c_id=%d", m_pendingUseGrid, 0, 0);
    post(commandId(KvCommand::PropsUseProps), query);
}

// Looks up the grid after the ones held: with 5 grids it searches the pairs for key 6 and returns
// the first match.
int WorldUI::nextGridPrice() const {
    const long long next = static_cast<long long>(m_props.size()) + 1;
    for (const auto& item :
         WorldReplyReader::pairs(GlobalConfig::getValueByName("props_grid_price"), nullptr, ""))
        if (replyToInt(item.first.c_str()) == next) return replyToInt(item.second.c_str());
    return 0;
}

// The order of the checks matters: a locked grid leads to a purchase and never reaches the tip,
// and a used one is ignored.
void WorldUI::onPropListDelegateListSel(PropItem* item) {
    if (!item) return;
    m_tappedItem = item;
    if (item->isLocked()) {
        // With bnobuy set the purchase is sent at once, without the price question.
        if (SetFile::instance()->bnobuy) return post(commandId(KvCommand::PropsBuyGrid));
        return ask(kvFormatInts(WorldArt::text("world_27"), {nextGridPrice()}), kBuyGridDialog);
    }
    if (item->used()) return;
    const CountryPropInfo info = item->propInfo();
    // A second tap on the selected target prop takes the selection back instead of opening its
    // tip.
    if (info.target != 0 && item == m_targetItem) return setSelectedPropRenderer(nullptr);
    closePropTip();
    m_propTip = CountryPropTip::create(info);
    if (!m_propTip) return;
    m_propTip->m_panelDelegate = this;
    KvButton* use = m_propTip->useButton;
    if (use) use->m_delegate = this;
    // One button of the tip fills one of two fields, and the other is null; onPropButton tells the
    // kind of use by which field matches.
    m_useButton = info.target == 0 ? use : nullptr;
    m_targetUseButton = info.target != 0 ? use : nullptr;
    m_propTip->showInScene(true);
}

// Clears the fields and detaches the delegate before onClose, so the closing tip can't report back
// to this HUD through it. Safe to call with no tip open.
void WorldUI::closePropTip() {
    if (!m_propTip) return;
    CountryPropTip* tip = m_propTip;
    m_propTip = nullptr;
    m_useButton = nullptr;
    m_targetUseButton = nullptr;
    tip->m_panelDelegate = nullptr;
    tip->onClose();
}

// Keeps at most one target prop selected; null clears it. The draw-again button is hidden
// meanwhile, as a new draw would replace the selected item.
void WorldUI::setSelectedPropRenderer(PropItem* item) {
    if (m_targetItem) m_targetItem->setSelected(false);
    m_targetItem = item;
    if (m_targetItem) m_targetItem->setSelected(true);
    if (m_propNode) m_propNode->getRefreshButton()->setVisible(m_targetItem == nullptr);
}

void WorldUI::setGrids(const std::vector<PropData>& grids) {
    m_props = grids;
    // The column is rebuilt: the old items go, and with them every pointer to them.
    m_tappedItem = nullptr;
    // Must run before updateProp, because deselecting still calls setSelected on the old item.
    if (m_targetItem) setSelectedPropRenderer(nullptr);
    closePropTip();
    if (m_propNode) m_propNode->updateProp(m_props);
}

void WorldUI::updatePropEffect() {
    m_effectsNode->setVisible(!m_effects.empty());
    m_effectsLabel->setString(std::to_string(m_effects.size()));
}

// Drops entries but doesn't count the others down: of effects with 1 and 3 times left, the second
// stays at 3 until the next effects reply replaces the list.
void WorldUI::updataPropEffectAfterWar() {
    // The effects on their last time are spent by the battle.
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                                   [](const PropEffectData& e) { return e.remain_times <= 1; }),
                    m_effects.end());
    updatePropEffect();
}

void WorldUI::onEffects(eng::Dictionary* member) {
    m_effects.clear();
    std::string text;
    // The list is already cleared, so a reply whose text holds no array leaves it empty and hides
    // the effects node.
    if (replyText(member, "effectInfo", text) && text.find('[') != std::string::npos) {
        WorldReplyReader::eachObject(member, "effectInfo", "WorldUI", [this](const eng::Dictionary* entry) {
            PropEffectData effect;
            replyInt(entry, "effect_id", effect.effect_id);
            replyInt(entry, "addition", effect.addition);
            replyInt(entry, "remain_times", effect.remain_times);
            if (effect.remain_times > 0) m_effects.push_back(effect);
        });
    }
    updatePropEffect();
}

void WorldUI::onPropUsed(eng::Dictionary* member) {
    int ok = 0;
    replyInt(member, "is_ok", ok);
    const int grid = m_pendingUseGrid;
    // Reset before the result is checked, so a refused use doesn't leave its grid waiting.
    m_pendingUseGrid = 0;
    if (ok == 0) return;
    if (m_targetCity != 0) {
        // The item is marked before the deselection, which sets m_targetItem to null.
        if (m_targetItem) m_targetItem->setUsed(true);
        setSelectedPropRenderer(nullptr);
    } else if (grid > 0 && grid <= static_cast<int>(m_props.size())) {
        m_props[static_cast<std::size_t>(grid - 1)].used = true;
        // Without a drawer this is an empty vector, kept alive by the const reference, and the
        // size check then skips the mark.
        const std::vector<PropItem*>& items =
            m_propNode ? m_propNode->getList()->getItems() : std::vector<PropItem*>();
        if (grid <= static_cast<int>(items.size())) items[static_cast<std::size_t>(grid - 1)]->setUsed(true);
    }
    // A successful use may change the active effects, so they are fetched anew; the answer arrives
    // in onEffects.
    post(commandId(KvCommand::PropsGetPropsEffect));
}

bool WorldUI::onPropsReply(int cmd, eng::Dictionary* member) {
    if (cmd == commandId(KvCommand::PropsGetUserProps)) {
        RspGetUserProps rsp;
        rsp.decode(member);
        setGrids(rsp.props);
    } else if (cmd == commandId(KvCommand::PropsRefreshProps) || cmd == commandId(KvCommand::PropsBuyGrid)) {
        RspBuyGrid rsp;
        rsp.decode(member);
        // A refused draw or purchase keeps the present grids, along with the selection and the
        // open tip that setGrids would clear.
        if (rsp.is_ok != 0) setGrids(rsp.props);
    } else if (cmd == commandId(KvCommand::PropsUseProps)) {
        onPropUsed(member);
    } else if (cmd == commandId(KvCommand::PropsGetPropsEffect)) {
        onEffects(member);
    } else {
        return false;
    }
    return true;
}

} // namespace Korvane
