// The ship selection panel.
#include "item/KvTributeSelShip.h"

#include "engine/LabelTTF.h"
#include "frame/KvDataHelper.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "item/ItemParts.h"
#include "item/KvShipInfoTip.h"
#include "item/KvTributeSelShipDelegate.h"
#include "model/PackList.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

namespace {

// Builds the panel where the player sees the ship types side by side, tries for a better one and
// starts the escort. The choice is not made by clicking a box: selectOffered takes it from the own
// ship's type, first in init and again after the model answers a call or a refresh. callShip and
// refreshShip pass this panel to the model, whose replies come back through callShipBack and
// refreshShipBack and update the marker and the item counts. The begin button gives the selected
// index to the delegate and closes the panel.
const eng::Color3B kOrange(240, 167, 40);
const eng::Color3B kPale(243, 234, 160);
const eng::Color3B kWhite(255, 255, 255);
const char* const kMoneyIcon = "resource_s_5002.jpg";

eng::Color3B colourOf(const KvShipRes& type) {
    return eng::Color3B(type.r, type.g, type.b);
}

KvColorLabel* colourLabel(eng::Node* parent, const eng::Point& at, const eng::Point& anchor) {
    KvColorLabel* label = KvColorLabel::label();
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

eng::LabelTTF* label(eng::Node* parent, const std::string& text, const eng::Color3B& color,
                     const eng::Point& at) {
    return ItemParts::label(parent, text, 10, color, at, eng::Point(0, 1), 0);
}

void moneyIcon(eng::Node* parent, const eng::Point& at) {
    if (KvSprite* icon = KvSprite::spriteWithFile(kMoneyIcon)) {
        icon->setPosition(at);
        parent->addChild(icon);
    }
}

std::string propCount(int id) {
    return std::to_string(PackList::instance()->getItemNum(3, id));
}

} // namespace

// The model was given this panel as the receiver of its replies, so it has to forget it before the
// panel is gone. The release pairs with cacheResource in init.
KvTributeSelShip::~KvTributeSelShip() {
    ShipModelList::instance()->destroy(this);
    eng::clearRef(m_tip);
    KvRCManager::releaseResources(this, false);
}

// The own ship is kept as a plain pointer and read again on later replies, so it must stay valid
// as long as the panel does. Null is allowed and selects the first type.
bool KvTributeSelShip::init(ShipModel* own) {
    if (!KvPanelV2::init(commonText("ship_sel"), eng::Size(410, 230))) return false;
    m_own = own;
    KvRCManager::cacheResource(this, kMoneyIcon, nullptr, nullptr);
    const eng::Size boxSize(398, 190);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(getContent()->getContentSize().width / 2, 10);
    getContent()->addChild(box);

    ShipModelList* model = ShipModelList::instance();
    model->loadShipDB();
    const std::vector<KvShipRes>& types = model->shipTypes();
    // Box i belongs to type i, and onButtonClick relies on that match to find the type for the
    // tip. A table with fewer than kTypes entries gives fewer boxes.
    for (std::size_t i = 0; i < types.size() && i < static_cast<std::size_t>(kTypes); ++i) {
        const KvShipRes& type = types[i];
        KvButton* button = KvButton::buttonWithImages("tribute_take_box.png", "tribute_take_box.png",
                                                      "tribute_take_box.png", nullptr);
        if (!button) return false;
        button->m_delegate = this;
        button->setIsEnable(false);
        button->setAnchorPoint(eng::Point(0, 1));
        // The columns are 77 apart: type 0 starts at x = 10 and type 2 at 164. The texts below are
        // set 4 further in.
        const eng::Point topLeft(77.0f * i + 10, boxSize.height - 2);
        button->setPosition(topLeft);
        box->addChild(button);
        m_boxes.push_back(button);
        if (KvSprite* picture = KvSprite::spriteWithFrameName(
                KvString::format("tribute_ship_%d_2.png", static_cast<int>(i) + 1)->getCString())) {
            picture->setAnchorPoint(eng::Point(0, 1));
            picture->setPosition(topLeft.x + 1, topLeft.y - 1);
            box->addChild(picture);
        }
        const float x = topLeft.x + 4;
        label(box, type.name, colourOf(type), eng::Point(x, 110));
        label(box, commonText("ship_traffictime"), kOrange, eng::Point(x, 96));
        // The type's time is in minutes and the text helper takes seconds: 30 becomes 1800.
        label(box, KvDataHelper::secToChinaString(type.time * 60), kPale, eng::Point(x, 84));
        label(box, commonText("ship_trafficaward"), kOrange, eng::Point(x, 72));
        label(box, KvString::format("%d%s", type.coin, commonText("Coin"))->getCString(), kOrange,
              eng::Point(x, 60));
        label(box, KvString::format("%d%s", type.prestige, commonText("Prestige"))->getCString(), kOrange,
              eng::Point(x, 48));
    }
    m_marker = KvSprite::spriteWithFrameName("tribute_take_checkbox.png");
    if (!m_marker) m_marker = KvSprite::createSpriteInit();
    m_marker->setAnchorPoint(eng::Point(0, 1));
    box->addChild(m_marker, 1);
    // Has to follow the loop and the marker's creation, because placeMarker copies the position of
    // a box. Both are anchored at their top left corner, so the marker covers the box exactly.
    selectOffered();

    m_beginButton = KvButton::buttonWithImages("tribute_take_begin_up.png", "tribute_take_begin_down.png",
                                               "tribute_take_begin_disable.png", nullptr);
    if (!m_beginButton) return false;
    m_beginButton->m_delegate = this;
    m_beginButton->setPosition(boxSize.width / 2, 20);
    box->addChild(m_beginButton);

    m_prop4003 = colourLabel(box, eng::Point(boxSize.width / 2 - 5, 50), eng::Point(1, 0.5f));
    m_prop4004 = colourLabel(box, eng::Point(boxSize.width / 2 + 5, 50), eng::Point(0, 0.5f));
    if (!m_prop4003 || !m_prop4004) return false;
    // The caption is part 0 of the label and the count part 1. The reply methods replace part 1 by
    // index, so this order has to stay.
    m_prop4003->appendString(commonText("ship_luyin"), kPale, 10);
    m_prop4003->appendString(propCount(4003).c_str(), kWhite, 10);
    m_prop4004->appendString(commonText("ship_caoyin"), kPale, 10);
    m_prop4004->appendString(propCount(4004).c_str(), kWhite, 10);

    // The last of the kTypes types is the one a call is advertised to bring. With a shorter table
    // its name stays empty and the price takes the pale colour.
    const KvShipRes* best = types.size() >= static_cast<std::size_t>(kTypes) ? &types[kTypes - 1] : nullptr;
    const eng::Color3B bestColour = best ? colourOf(*best) : kPale;
    m_callPrice = colourLabel(box, eng::Point(304, 26), eng::Point(0, 0.5f));
    KvColorLabel* callObject = colourLabel(box, eng::Point(304, 10), eng::Point(0, 0.5f));
    m_refreshPrice = colourLabel(box, eng::Point(10, 26), eng::Point(0, 0.5f));
    KvColorLabel* refreshObject = colourLabel(box, eng::Point(10, 10), eng::Point(0, 0.5f));
    if (!m_callPrice || !callObject || !m_refreshPrice || !refreshObject) return false;
    m_callPrice->appendString(commonText("ship_call_coin"), kPale, 10);
    // The prices 200 and 10 are display text only; callShip and refreshShip are not given them, so
    // changing a label here does not change a cost.
    m_callPrice->appendString("200", bestColour, 10);
    moneyIcon(box, eng::Point(370, 26));
    callObject->appendString(commonText("ship_call_obj"), kPale, 10);
    callObject->appendString(best ? best->name.c_str() : "", bestColour, 10);
    m_callButton = KvButton::getCommonButtonV2(commonText("ship_call"), 2, "com_click.wav");
    m_refreshPrice->appendString(commonText("ship_refresh_coin"), kPale, 10);
    m_refreshPrice->appendString("10", kPale, 10);
    moneyIcon(box, eng::Point(71, 26));
    refreshObject->appendString(commonText("ship_refresh_obj"), eng::Color3B(255, 255, 0), 10);
    m_refreshButton = KvButton::getCommonButtonV2(commonText("ship_refres"), 2, "com_click.wav");
    if (!m_callButton || !m_refreshButton) return false;
    m_callButton->m_delegate = this;
    m_callButton->setPosition(352, 48);
    box->addChild(m_callButton);
    m_refreshButton->m_delegate = this;
    m_refreshButton->setPosition(118, 20);
    box->addChild(m_refreshButton);
    // The own ship already has the last type, so there is nothing better to call or refresh for.
    if (m_selected == kTypes - 1) {
        m_callButton->setIsEnable(false);
        m_refreshButton->setIsEnable(false);
    }
    return true;
}

// Type ids count from 1 and boxes from 0: id 3 selects box 2. A missing ship, id 0 or an id above
// kTypes falls back to box 0, so m_selected stays a valid type index.
void KvTributeSelShip::selectOffered() {
    const int index = m_own ? m_own->typeId - 1 : 0;
    m_selected = index >= 0 && index < kTypes ? index : 0;
    placeMarker();
}

void KvTributeSelShip::placeMarker() {
    if (!m_marker) return;
    // With fewer boxes than types the selected index may have no box; the marker then stays where
    // it was.
    if (m_selected < 0 || static_cast<std::size_t>(m_selected) >= m_boxes.size()) return;
    m_marker->setPosition(m_boxes[m_selected]->getPosition());
}

void KvTributeSelShip::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_beginButton) {
        // The delegate hears the choice before the panel closes. The close is passed on as a press
        // of the close button, and the return keeps the method from touching the panel afterwards,
        // as it may be gone.
        if (m_selDelegate) m_selDelegate->onEscort(m_selected);
        KvPanelV2::onButtonClick(m_closeButton);
        return;
    }
    if (button == m_callButton) {
        ShipModelList::instance()->callShip(this);
    } else if (button == m_refreshButton) {
        ShipModelList::instance()->refreshShip(this);
    } else {
        // A box only opens the tip of its type and leaves the selection alone. The tip is made on
        // the first click, retained and used again for the others; the destructor releases it.
        for (std::size_t i = 0; i < m_boxes.size(); ++i) {
            if (m_boxes[i] != button) continue;
            if (!m_tip) {
                m_tip = KvShipInfoTip::create();
                if (!m_tip) break;
                m_tip->retain();
            }
            m_tip->setDatas(&ShipModelList::instance()->shipTypes()[i]);
            m_tip->show(KvNodeHelper::getPositionInScreen(button, true));
            break;
        }
    }
    KvPanelV2::onButtonClick(button);
}

// Step 1 means the own ship has changed: the selection is read anew and both buttons are switched
// off. Other steps only update the count of item 4004.
void KvTributeSelShip::callShipBack(int step) {
    if (step == 1) {
        m_callButton->setIsEnable(false);
        m_refreshButton->setIsEnable(false);
        selectOffered();
    }
    m_prop4004->setString(1, propCount(4004).c_str());
}

// The new type is read from the own ship, so the model must have updated that ship before it makes
// this call. The count of item 4003 is read anew as well.
void KvTributeSelShip::refreshShipBack() {
    selectOffered();
    m_prop4003->setString(1, propCount(4003).c_str());
}

// Switches on again the two buttons that init and callShipBack switch off; the selection and the
// marker stay as they are.
void KvTributeSelShip::moveover() {
    m_callButton->setIsEnable(true);
    m_refreshButton->setIsEnable(true);
}

} // namespace Korvane
