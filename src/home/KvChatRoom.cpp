#include "home/KvChatRoom.h"

#include "home/KvChatMenu.h"

namespace Korvane {

KvChatMenu* KvChatRoom::getMenu() {
    static KvChatMenu* s_menu = [] {
        KvChatMenu* menu = KvChatMenu::create();
        menu->retain();
        return menu;
    }();
    return s_menu;
}

} // namespace Korvane
