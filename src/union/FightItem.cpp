// A fight row.
#include "union/FightItem.h"

#include "frame/KvRCHelper.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorMarkup.h"

#include "engine/FinishCreate.h"

namespace Korvane {

namespace {

// Turns one fight record into a row with a line of coloured text and a view button. create makes
// the row with its button only; setRes then stores the record and builds the label from rowText.
// The stored copy is what a listener reads when the button is pressed.
const char* userText(const char* key) {
    const char* found = KvTextManage::instance()->get("bestUser_CN.json", key);
    return found ? found : "";
}

} // namespace

FightItem* FightItem::create() {
    auto* item = new FightItem();
    return eng::finishCreate(item, item->initRow());
}

bool FightItem::initRow() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    viewButton = KvButton::getCommonButtonV2(userText("bestUser_58"), 65540, "com_click.wav");
    if (!viewButton) return false;
    viewButton->setAnchorPoint(eng::Point(0, 0));
    viewButton->setPosition(180, 0);
    addChild(viewButton, 1);
    return true;
}

// The first name is red, the second blue. With names A and B, result 1 gives A, the mark, then " -
// " and B; every other value puts the mark after B.
std::string FightItem::rowText(const WarInfo& fight) {
    // Names come from other players: quoted so that mark-up in them shows as typed.
    const std::string first = KvColorMarkup::plainText(KvRCHelper::serverText(fight.u_name));
    const std::string second = KvColorMarkup::plainText(KvRCHelper::serverText(fight.a_u_name));
    const std::string mark = userText("bestUser_11");
    std::string a = "<c=255,000,000>" + first + "</c>";
    std::string b = "<c=000,000,255>" + second + "</c>";
    if (fight.result == 1)
        a += mark;
    else
        b += mark;
    return a + " - " + b;
}

void FightItem::setRes(WarInfo fight) {
    info = fight;
    // The old label goes first, so that calling setRes again replaces the text and does not stack
    // a second label on it.
    if (label) label->removeFromParentAndCleanup(true);
    label = KvColorLabel::label();
    label->appendStringAutoWrap(rowText(fight).c_str(), 15, 2, eng::Color3B(243, 234, 160), 10);
    label->setAnchorPoint(eng::Point(0, 0));
    label->setPosition(0, 0);
    addChild(label);
}

} // namespace Korvane
