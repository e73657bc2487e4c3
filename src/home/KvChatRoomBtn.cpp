/*
 * Builds a vertical stack of buttons that hang just below the node's own origin, so placing the
 * menu sets the upper left corner of the stack.
 */
#include "home/KvChatRoomBtn.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvChatRoomBtn* KvChatRoomBtn::create(KvButtonDelegate* buttons) {
    auto* menu = new KvChatRoomBtn();
    return eng::finishCreate(menu, menu->init(buttons));
}

bool KvChatRoomBtn::init(KvButtonDelegate* buttons) {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 0));
    // Titles and slots run in parallel: one index links a caption to the member that receives its
    // button.
    const char* titles[] = {loginText("chat_23"), KvTextManage::instance()->get("union_CN.json", "union_35"),
                            loginText("chat_24")};
    KvButton** slots[] = {&lookButton, &friendButton, &blackButton};
    float y = -1;
    for (int i = 0; i < 3; ++i) {
        KvButton* button = KvButton::getCommonButtonV2(titles[i], 2, "com_click.wav");
        if (!button) return false;
        button->ignoreAnchorPointForPosition(false);
        // With this anchor, y is the button's upper edge: buttons 20 high get their tops at -1,
        // -22 and -43.
        button->setAnchorPoint(eng::Point(0, 1));
        button->setPosition(eng::Point(1, y));
        button->m_delegate = buttons;
        addChild(button);
        y -= button->getContentSize().height + 1;
        *slots[i] = button;
    }
    return true;
}

} // namespace Korvane
