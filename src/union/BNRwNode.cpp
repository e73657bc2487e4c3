// The rewards column.
#include "union/BNRwNode.h"

#include "union/ContestKind.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

// Builds a column from a title, a table picture below it and six texts laid over the table's rows.
// As in the rules column, init picks the contest and initWith does the layout for the kind it is
// given.
BNRwNode* BNRwNode::create(const eng::Size& size) {
    auto* node = new BNRwNode();
    return eng::finishCreate(node, node->init(size));
}

bool BNRwNode::init(const eng::Size& size) {
    return initWith(size, ContestKind::unionContest());
}

bool BNRwNode::initWith(const eng::Size& size, const ContestKind& kind) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    const float cx = size.width / 2;
    eng::Node* title = UnionUi::sprite("best_unionRule_reward.png");
    title->setPosition(cx, 257);
    addChild(title);
    const float titleBottom = 257 - title->getContentSize().height / 2;
    eng::Node* table = UnionUi::sprite("best_unionRule_form.png");
    table->setAnchorPoint(eng::Point(0.5f, 1));
    table->setPosition(cx, titleBottom - 10);
    addChild(table);
    const float tableWidth = table->getContentSize().width;
    // Texts start 64 in from the table's left edge and end 2 short of its right one. With a column
    // of 221 and a table of 200, left is 74.5 and the box is 134 wide; a table narrower than 66
    // gives width 0, not a negative one.
    const float left = cx - tableWidth / 2 + 64;
    const eng::Size box(tableWidth - 66 > 0 ? tableWidth - 66 : 0, size.height - 40);
    for (int i = 0; i < 6; ++i) {
        // The keys are the contest's prefix followed by 101_0 to 101_5.
        const std::string key = kind.keyPrefix + std::string("101_") + std::to_string(i);
        eng::LabelTTF* text =
            eng::LabelTTF::create(kind.text(key.c_str()), "Arial", 11, box, eng::TextHAlignment::Left);
        text->setColor(eng::Color3B(243, 234, 160));
        text->setAnchorPoint(eng::Point(0, 1));
        // The step of 37 has to match the row height drawn in the table picture. With the title's
        // lower edge at 247 the texts start at 231, 194 and so on down to 46.
        text->setPosition(left, titleBottom - 16 - 37.0f * static_cast<float>(i));
        addChild(text);
    }
    return true;
}

} // namespace Korvane
