// The sea ship tip.
#include "item/KvShipInfoEXTip.h"

#include "engine/Clock.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvDataHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ClampedInt.h"
#include "model/ShipModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

#include <algorithm>

namespace Korvane {

namespace {

const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);

eng::LabelTTF* label(const char* text, float size, const eng::Color3B& color, const eng::Point& anchor) {
    eng::LabelTTF* made = eng::LabelTTF::create(text ? text : "", "Arial", size);
    made->setColor(color);
    made->setAnchorPoint(anchor);
    return made;
}

// A ship without a known type gets the ordinary value colour.
eng::Color3B colourOf(const KvShipRes* type) {
    return type ? eng::Color3B(type->r, type->g, type->b) : kValue;
}

} // namespace

KvShipInfoEXTip* KvShipInfoEXTip::create() {
    auto* tip = new KvShipInfoEXTip();
    return eng::finishCreate(tip, tip->init());
}

// Builds each label once with empty values; setDatas later fills them for whichever ship is
// tapped. The status text and the robbery button share the centre (70, 20), so setDatas and
// showStatus show one and hide the other.
bool KvShipInfoEXTip::init() {
    if (!KvTip::init(eng::Size(140, 150), "com_tip_body.png")) return false;
    m_nameLabel = label("", 10, kValue, eng::Point(0, 0));
    m_nameLabel->setPosition(7, 125);
    addChild(m_nameLabel);
    const char* captions[kRows] = {"ship_offer",   "ship_shipname", "ship_uinonname",
                                   "ship_rbtimes", "ship_losttime", "ship_rbaward"};
    for (int i = 0; i < kRows; ++i) {
        KvColorLabel* row = KvColorLabel::label();
        if (!row) return false;
        // A row is a chain of parts addressed by index: part 0 is the caption, part 1 the value.
        // setDatas rewrites them by number, so their order must not change. The reward row has
        // further parts for its second amount.
        row->appendString(commonText(captions[i]), kCaption, 10);
        row->appendString("", kValue, i == Reward ? 9 : 10);
        if (i == Reward) {
            row->appendString(",", kValue, 9);
            row->appendString("", kValue, 9);
        }
        row->setAnchorPoint(eng::Point(0, 0));
        // Rows go down 12 at a time in the order of the Row enum: Officer at 113, Reward at 113 -
        // 60 = 53, just above the hint at 41.
        row->setPosition(7, 113 - 12.0f * i);
        addChild(row);
        m_rows[i] = row;
    }
    m_hintLabel = label(commonText("ship_tip"), 10, eng::Color3B(167, 167, 167), eng::Point(0, 0));
    m_hintLabel->setPosition(7, 41);
    addChild(m_hintLabel);
    m_statusLabel = label(commonText("ship_cannot"), 10, eng::Color3B(255, 0, 0), eng::Point(0.5f, 0.5f));
    m_statusLabel->setPosition(70, 20);
    addChild(m_statusLabel);
    m_robberyButton = KvButton::getCommonButtonV2(commonText("Robber"), 2, "com_click.wav");
    if (!m_robberyButton) return false;
    m_robberyButton->setPosition(70, 20);
    addChild(m_robberyButton);
    return true;
}

void KvShipInfoEXTip::showStatus(const char* key) {
    m_robberyButton->setVisible(false);
    m_statusLabel->setString(commonText(key));
    m_statusLabel->setVisible(true);
}

void KvShipInfoEXTip::showTimeLeft() {
    // Subtracts in 64 bits and stops at zero: an end of 1000 seen at 940 shows 60 seconds, seen at
    // 1010 it shows 0.
    const int left =
        clampToInt(std::max(0LL, m_ship->localEndTime - static_cast<long long>(eng::Clock::unixTime())));
    m_rows[TimeLeft]->setString(1, KvDataHelper::secToChinaString(left));
}

// One tip serves every ship, so each branch must set again whatever another one changes: captions,
// visibility and colours. Null only forgets the ship; the old texts stay, and updateSec does
// nothing until the next ship.
void KvShipInfoEXTip::setDatas(ShipModel* ship) {
    m_ship = ship;
    if (!ship) return;
    m_nameLabel->setString(ship->ownerName);
    const KvShipRes* type = ship->type;
    // An Npc ship has no officer row, shows a level in place of a type name and a score in place
    // of a union. The level is the remainder of the type id: 8012 % 8000 gives 12.
    if (ship->kind == ShipModel::Npc) {
        m_rows[Officer]->setVisible(false);
        m_rows[ShipName]->setString(
            1, KvString::format(commonText("num_level"), ship->typeId % 8000)->getCString());
        m_rows[UnionOrScore]->setString(0, commonText("world_score"));
        m_rows[UnionOrScore]->setString(1, std::to_string(type ? type->warScore : 0).c_str());
    } else {
        m_rows[Officer]->setVisible(true);
        m_rows[Officer]->setString(1, UserData::instance()->getOfficerInfo(ship->officer).name.c_str());
        m_rows[ShipName]->setString(1, type ? type->name.c_str() : "");
        m_rows[UnionOrScore]->setString(0, commonText("ship_uinonname"));
        m_rows[UnionOrScore]->setString(1, ship->unionName.c_str());
    }
    m_rows[ShipName]->setColor(1, colourOf(type));
    // Without a type the limit shows as 0, and the test for the type further down reports that the
    // ship cannot be robbed.
    const int limit = type ? type->robberyCount : 0;
    m_rows[Robbed]->setString(1, KvString::format("%d/%d", ship->losses, limit)->getCString());
    showTimeLeft();
    m_rows[Reward]->setString(1, KvString::format("%u%s", ship->coinShown, commonText("Coin"))->getCString());
    m_rows[Reward]->setString(
        2, KvString::format(",%u%s", ship->prestigeShown, commonText("Prestige"))->getCString());
    // The player's own ship gets the escort wording for its reward and never reaches the robbery
    // checks.
    if (ship->kind == ShipModel::Own) {
        m_hintLabel->setVisible(false);
        m_rows[Reward]->setString(0, commonText("ship_esaward"));
        showStatus("ship_myship");
        return;
    }
    m_rows[Reward]->setString(0, commonText("ship_rbaward"));
    m_hintLabel->setVisible(true);
    // A type that may not be robbed at all is reported before a used-up limit. With a limit of 3,
    // two losses still offer the button and three show the "over" text.
    if (!type || !type->robbable) return showStatus("ship_cannot");
    if (ship->losses >= limit) return showStatus("ship_rbover");
    m_robberyButton->setVisible(true);
    m_statusLabel->setVisible(false);
}

void KvShipInfoEXTip::updateSec() {
    if (!m_ship) return;
    showTimeLeft();
    // Holds from the very second the countdown reads 0. It hides the button whatever setDatas
    // decided, for the player's own ship too.
    if (m_ship->localEndTime <= static_cast<int>(eng::Clock::unixTime())) showStatus("ship_esover");
}

} // namespace Korvane
