// The final page.
#include "union/EndMatchNode.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

// Builds a fixed page laid out around the window's centre line: flag on top, two boxes with a name
// each, and a marker button below. The page holds no match data; its public members are there for
// the owner to fill and switch. The names start with texts from the table the caller passes.
EndMatchNode* EndMatchNode::create(const char* textTable) {
    auto* node = new EndMatchNode();
    return eng::finishCreate(node, node->initWith(textTable));
}

bool EndMatchNode::initWith(const char* textTable) {
    if (!eng::Node::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    const float cx = win.width / 2;
    eng::Node* flag = UnionUi::sprite("best_union32_flagO.png");
    flag->setPosition(cx, 237);
    addChild(flag);
    eng::Node* vs = UnionUi::sprite("best_union32_vs.png");
    vs->setPosition(cx, 147);
    addChild(vs);
    // Both boxes lie 108 from the centre line: in a window 480 wide they are at 132 and 348. Names
    // and unknown pictures reuse these points, so they stay centred on their box.
    const eng::Point boxes[2] = {eng::Point(cx - 108, 147), eng::Point(cx + 108, 147)};
    for (const eng::Point& at : boxes) {
        eng::Node* box = UnionUi::sprite("best_union32_finalsBG.png");
        box->setPosition(at);
        addChild(box);
    }
    const char* frame = "best_union32_check1.png";
    // One frame serves all three button states, so the marker looks the same when pressed.
    finalMarker = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
    if (!finalMarker) {
        eng::logWarning("EndMatchNode", "final marker frame missing");
        return false;
    }
    finalMarker->setPosition(cx, 66);
    addChild(finalMarker, 2);
    auto text = [textTable](const char* key) {
        const char* found = KvTextManage::instance()->get(textTable, key);
        // A missing key gives an empty text, since a std::string must not be built from null.
        return std::string(found ? found : "");
    };
    const eng::Color3B pale(243, 234, 160);
    leftName = UnionUi::label(this, text("bestUnion_60"), 14, pale, eng::Point(0.5f, 0.5f), boxes[0]);
    rightName = UnionUi::label(this, text("bestUnion_62"), 14, pale, eng::Point(0.5f, 0.5f), boxes[1]);
    // Lies on the same point as the left name and starts hidden, as does its right twin.
    leftUnknown = UnionUi::sprite("best_union32_unknown.png");
    leftUnknown->setPosition(boxes[0]);
    leftUnknown->setVisible(false);
    addChild(leftUnknown, 1);
    rightUnknown = UnionUi::sprite("best_union32_unknown.png");
    rightUnknown->setPosition(boxes[1]);
    rightUnknown->setVisible(false);
    addChild(rightUnknown, 1);
    return true;
}

} // namespace Korvane
