// A bracket name box.
#include "union/MatchItem.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

MatchItem* MatchItem::create(const char* textTable) {
    auto* item = new MatchItem();
    return eng::finishCreate(item, item->initWith(textTable));
}

// Any false return makes create give null, which MatchNode's init treats as its own failure.
bool MatchItem::initWith(const char* textTable) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    // The centre anchor lets MatchNode place the box straight on a leaf point of the tree.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    const char* frame = "best_union32_nameBG.png";
    nameButton = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
    if (!nameButton) return false;
    nameButton->setPosition(kWidth / 2, kHeight / 2);
    // The button starts disabled, so a box does not react to taps until other code enables it.
    nameButton->setIsEnable(false);
    addChild(nameButton);
    // Shown until a name is set; a missing text leaves the label empty.
    const char* placeholder = KvTextManage::instance()->get(textTable, "bestUnion_60");
    nameLabel = UnionUi::label(nullptr, placeholder ? placeholder : "", 11, eng::Color3B(243, 234, 160),
                               eng::Point(0.5f, 0.5f), eng::Point(kWidth / 2, kHeight / 2));
    addChild(nameLabel, 1);
    supportMark = UnionUi::sprite("best_union32_support.png");
    // Centres the mark on the button's left edge: a button 92 wide at x 46 puts it at x 0.
    supportMark->setPosition(nameButton->getPositionX() - nameButton->getContentSize().width / 2,
                             kHeight / 2);
    supportMark->setVisible(false);
    addChild(supportMark, 2);
    return true;
}

} // namespace Korvane
