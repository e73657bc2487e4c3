/*
 * Builds what checked rows have in common and hands the button and check box back through the
 * reference parameters.
 */
#include "item/CheckedRows.h"

#include "engine/Director.h"
#include "ui/KvButton.h"

namespace Korvane {

bool buildCheckedRow(eng::Node* row, float buttonInset, KvButton*& button, KvCheckBox*& check) {
    const float width = eng::Director::instance()->getWinSize().width - 274;
    row->setContentSize(eng::Size(width, 20));
    row->setAnchorPoint(eng::Point(0, 1));
    // With a 568 wide screen the row is 294 wide; an inset of 30 leaves a 264 wide button centred
    // at 132.
    const float buttonWidth = width - buttonInset;
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(buttonWidth, 25));
    button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!button) return false;
    button->setPosition(eng::Point(buttonWidth / 2, 10));
    row->addChild(button);
    check = KvCheckBox::CheckBoxWithImages("common_unselected.png", "common_selected.png");
    // check can be null although the result is true, so callers must test it.
    if (check) {
        check->getButton()->setIsEnable(false);
        check->setPosition(eng::Point(8, 10));
        row->addChild(check, 2);
    }
    return true;
}

} // namespace Korvane
