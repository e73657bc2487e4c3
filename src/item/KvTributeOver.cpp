// The escort result window.
#include "item/KvTributeOver.h"

#include "item/ItemParts.h"

#include "engine/LabelTTF.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ShipModelList.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

const eng::Color3B kOrange(240, 167, 40);
const eng::Color3B kPale(243, 234, 160);

// Narrows the shared label to what this window needs: a null text becomes an empty one, and the
// z-order is 0 instead of the shared default of 2.
eng::LabelTTF* label(eng::Node* parent, const char* text, float size, const eng::Color3B& color,
                     const eng::Point& at, const eng::Point& anchor) {
    return ItemParts::label(parent, text ? text : "", size, color, at, anchor, 0);
}

} // namespace

// The window is a snapshot: init reads the escort result and the robbery reports from the ship
// model once, so both must be in the model before it runs. Later changes there do not alter the
// labels.
bool KvTributeOver::init() {
    const eng::Size size(235, 183);
    if (!KvPanelV2::init(size, "com_box.png", true)) return false;
    eng::Node* content = getContent();
    // The title picture is optional; without it the window opens all the same, whereas a missing
    // ship line or receive button makes init fail.
    if (KvSprite* title = KvSprite::spriteWithFrameName("tribute_set_title.png")) {
        title->setAnchorPoint(eng::Point(0.5f, 1));
        title->setPosition(size.width / 2, size.height);
        content->addChild(title);
    }
    const eng::Point bottomLeft(0, 0);
    label(content, commonText("tribute_happy"), 10, kOrange, eng::Point(24, 135), bottomLeft);
    ShipModelList* model = ShipModelList::instance();
    const TributeReport& result = model->escortResult();
    // An id that matches no type gives null; the ship name is then left empty and takes the pale
    // colour of the words around it.
    const KvShipRes* type = model->getShipInfoByID(result.shipTypeId);
    m_shipLine = KvColorLabel::label();
    if (!m_shipLine) return false;
    // The sentence is appended in three parts so that the ship's name alone can carry the colour
    // of its type.
    m_shipLine->appendString(commonText("tribute_esat"), kPale, 10);
    m_shipLine->appendString(type ? type->name.c_str() : "",
                             type ? eng::Color3B(type->r, type->g, type->b) : kPale, 10);
    m_shipLine->appendString(commonText("tribute_essafe"), kPale, 10);
    m_shipLine->setAnchorPoint(bottomLeft);
    m_shipLine->setPosition(20, 122);
    content->addChild(m_shipLine);
    label(content, commonText("tribute_rbinfo"), 9, kOrange, eng::Point(56, 95), bottomLeft);
    // Robbery lines run downwards in report order, 12 apart: the first at 82, the second at 70,
    // the third at 58.
    float y = 82;
    for (const TributeReport& robbery : model->lossReports()) {
        KvColorLabel* line = KvColorLabel::label();
        // Skipping happens before y moves, so a line that cannot be made leaves no gap.
        if (!line) continue;
        line->appendString(robbery.name.c_str(), kOrange, 9);
        line->appendString(commonText("tribute_rbget"), kPale, 9);
        line->appendString(KvString::format("%d%s,%d%s", robbery.coin, commonText("Coin"), robbery.prestige,
                                            commonText("Prestige"))
                               ->getCString(),
                           eng::Color3B(255, 0, 0), 9);
        line->setAnchorPoint(bottomLeft);
        line->setPosition(10, y);
        content->addChild(line);
        // The content owns the lines; the list only points at them, and whether it is empty
        // decides on the text below.
        m_robberyLines.push_back(line);
        y -= 12;
    }
    // Stands where the robbery lines would be, centred on its point rather than anchored at the
    // bottom left like the other labels.
    if (m_robberyLines.empty())
        m_noRobbery = label(content, commonText("tribute_norb"), 9, eng::Color3B(0, 255, 0),
                            eng::Point(size.width / 2, 80), eng::Point(0.5f, 0.5f));
    label(content, commonText("tribute_esget"), 9, kOrange, eng::Point(96, 55), bottomLeft);
    // These amounts are the escort's own result, taken as the model holds them: the robbery
    // amounts above are not subtracted here.
    m_coinLabel = label(content, KvString::format("%d%s", result.coin, commonText("Coin"))->getCString(), 9,
                        kPale, eng::Point(10, 40), bottomLeft);
    m_prestigeLabel =
        label(content, KvString::format("%d%s", result.prestige, commonText("Prestige"))->getCString(), 9,
              kPale, eng::Point(90, 40), bottomLeft);
    const std::string title = std::string(commonText("Receive")) + commonText("award");
    m_receiveButton = KvButton::getCommonButtonV2(title.c_str(), 2, "com_click.wav");
    if (!m_receiveButton) return false;
    m_receiveButton->setPosition(size.width / 2, 20);
    content->addChild(m_receiveButton);
    return true;
}

} // namespace Korvane
