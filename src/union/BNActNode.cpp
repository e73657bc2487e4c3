// The rules column.
#include "union/BNActNode.h"

#include "union/ContestKind.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

// Builds a column from a title picture, a divider and a wrapped text, stacked downwards. init only
// chooses the contest; initWith does the layout, so a subclass can reuse it with another kind.
BNActNode* BNActNode::create(const eng::Size& size) {
    auto* node = new BNActNode();
    return eng::finishCreate(node, node->init(size));
}

bool BNActNode::init(const eng::Size& size) {
    return initWith(size, ContestKind::unionContest());
}

bool BNActNode::initWith(const eng::Size& size, const ContestKind& kind) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    const float cx = size.width / 2;
    eng::Node* title = UnionUi::sprite("best_unionRule_rule.png");
    title->setPosition(cx, 257);
    addChild(title);
    // Divider and text hang from the title's lower edge, so a taller picture pushes both down.
    // With a title 20 high the edge is 247, the divider sits at 237 and the text starts at 233; in
    // a column 272 high its box of 232 ends at 1.
    const float titleBottom = 257 - title->getContentSize().height / 2;
    eng::Node* divider = UnionUi::sprite("common_un_line.png");
    divider->setScaleX(3);
    divider->setPosition(cx, titleBottom - 10);
    addChild(divider);
    eng::LabelTTF* text =
        eng::LabelTTF::create(kind.text(100).c_str(), "Arial", 11,
                              eng::Size(size.width - 16, size.height - 40), eng::TextHAlignment::Left);
    text->setColor(eng::Color3B(243, 234, 160));
    text->setAnchorPoint(eng::Point(0.5f, 1));
    text->setPosition(cx, titleBottom - 14);
    addChild(text);
    return true;
}

} // namespace Korvane
