#include "home/KvChatMenu.h"

#include "frame/KvNodeHelper.h"
#include "frame/net/KvNetMonitor.h"

#include "engine/Log.h"

namespace Korvane {

namespace {
constexpr int kStripZ = 1;
}

KvChatMenu* KvChatMenu::create() {
    KvChatMenu* menu = new KvChatMenu();
    menu->init();
    menu->autorelease();
    return menu;
}

void KvChatMenu::show(eng::Node* parent) {
    if (!parent) return;
    if (!getParent()) {
        parent->addChild(this, kStripZ);
    } else if (getParent() == parent) {
        parent->reorderChild(this, kStripZ);
    } else {
        KvNodeHelper::nodeChangeParent(this, parent, kStripZ);
    }
    setVisible(true);
}

void KvChatMenu::openChatRoom() {
    if (!KvNetMonitor::sharedNetMonitor()->NetGetUserIsLogin()) {
        KvNetMonitor::sharedNetMonitor()->getChatConfig();
        return;
    }
    eng::logWarning("KvChatMenu", "chat strip: the chat room has no screen yet");
}

void KvChatMenu::closeChatRoom() {
    m_roomOpen = false;
}

} // namespace Korvane
