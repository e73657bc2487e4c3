/*
 * Keeps the three newest chat lines on screen and guards the way into the chat room. The chat
 * model reports to it as its listener: new lines refill the strip and go on to an open room, and a
 * connection change empties both before chat handling resumes. A timer asks for the chat
 * configuration while the player is in the game without a chat login. The strip holds the room by
 * a plain pointer, so the room must report its exit through onChatRoomExit before it is destroyed.
 */
#include "home/KvChatMenu.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvChatRoom.h"
#include "home/KvChatRoomLit.h"
#include "model/KvChatList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

KvChatMenu* KvChatMenu::create() {
    auto* menu = new KvChatMenu();
    return eng::finishCreate(menu, menu->init());
}

KvChatMenu::~KvChatMenu() {
    // Gives up the listener place just if it is still this strip's, so a listener set since then
    // is left alone.
    if (KvChatList::instance()->listener == this) KvChatList::instance()->listener = nullptr;
    KvRCManager::releaseResources(this, false);
}

bool KvChatMenu::init() {
    if (!eng::Node::init()) return false;
    KvChatList::instance()->listener = this;
    KvRCManager::cacheResource(this, "chat.png", "chat.plist", nullptr);
    m_background = KvSprite::spriteWithFrameName("ui_liaotian_d.png");
    // Used when the background picture is missing; the open button is then 280 - 80 = 200 wide.
    eng::Size size(280, 36);
    if (m_background) {
        m_background->setAnchorPoint(eng::Point(0, 0));
        m_background->setPosition(eng::Point(0, 0));
        addChild(m_background);
        size = m_background->getContentSize();
    } else {
        eng::logWarning("KvChatMenu", "no strip background \"ui_liaotian_d.png\"");
    }
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = KvChatRoomLit::create();
        if (!m_lines[i]) return false;
        m_lines[i]->setPosition(eng::Point(55, 12.0f * i));
        addChild(m_lines[i]);
    }
    setContentSize(size);
    m_openButton = KvButton::buttonWithImages("ui_key_chart_normal.png", "ui_key_chart_normal.png",
                                              "ui_key_chart_normal.png", "com_click.wav");
    if (!m_openButton) return false;
    m_openButton->ignoreAnchorPointForPosition(false);
    m_openButton->setAnchorPoint(eng::Point(0, 0));
    m_openButton->setPosition(eng::Point(0, 0));
    m_openButton->setContentSize(eng::Size(size.width - 80, size.height));
    if (eng::Node* face = m_openButton->getFace()) face->setPosition(eng::Point(25, 20));
    m_openButton->m_delegate = this;
    addChild(m_openButton, 2);
    schedule(&KvChatMenu::secTime, 3.0f);
    return true;
}

// Covers three cases: no parent yet, already under this parent, where just the z-order is renewed,
// and under another one, from which the strip is moved instead of being added twice.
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

void KvChatMenu::onEnterTransitionDidFinish() {
    eng::Node::onEnterTransitionDidFinish();
    // The timer set by init or by an earlier entry is dropped first, so the 5-second interval
    // replaces it.
    unschedule(&KvChatMenu::secTime);
    schedule(&KvChatMenu::secTime, 5.0f);
}

void KvChatMenu::onExitTransitionDidStart() {
    unschedule(&KvChatMenu::secTime);
    eng::Node::onExitTransitionDidStart();
}

void KvChatMenu::secTime(float dt) {
    (void)dt;
    KvNetMonitor* monitor = KvNetMonitor::sharedNetMonitor();
    if (UserData::instance()->isInGame() && !monitor->NetGetUserIsLogin()) askChatConfig();
}

void KvChatMenu::askChatConfig() {
    // Under a slow server the ticks would otherwise pile requests up behind the waiting box.
    if (KvHttpPost1::instance()->isWaiting(KvCommand::ChatGetChatConfig)) return;
    KvNetMonitor::sharedNetMonitor()->getChatConfig();
}

void KvChatMenu::onButtonClick(KvButton* button) {
    if (button == m_openButton) openChatRoom();
}

void KvChatMenu::openChatRoom() {
    // Without a connection a tap asks for the configuration and opens nothing; the player has to
    // tap again once it is up.
    if (!m_connected) {
        askChatConfig();
        return;
    }
    if (m_room) return;
    KvChatRoom* room = KvChatRoom::create();
    if (!room) {
        eng::logWarning("KvChatMenu", "the chat room could not be built");
        return;
    }
    // Disabled until onChatRoomExit or chatClear, as the room covers the strip's role meanwhile.
    m_openButton->setIsEnable(false);
    m_room = room;
    // Set before the room is shown, because the room reports its exit through this pointer.
    room->m_strip = this;
    room->showInScene(true);
    eng::logInfo("KvChatMenu", "chat: room opened");
}

void KvChatMenu::closeChatRoom() {
    if (m_room) m_room->closeRoom();
}

void KvChatMenu::onHaveNewChat() {
    std::vector<KvChat> lines = KvChatList::instance()->getChatList(0);
    for (int i = 0; i < 3; ++i) {
        // Counts back from the end: with 5 lines the strip takes indexes 4, 3 and 2. With fewer
        // than three, the remaining strip lines keep what they had.
        const int index = static_cast<int>(lines.size()) - 1 - i;
        if (index >= 0) m_lines[i]->setChat(&lines[static_cast<std::size_t>(index)]);
    }
    if (m_room) m_room->onHaveNewChat();
}

void KvChatMenu::emptyLines() {
    for (KvChatRoomLit* line : m_lines)
        if (line) line->setChat(nullptr);
}

// Old lines are cleared from the model, the strip and the room before the new state is stored.
// handleChat comes last, so nothing it adds is wiped by that clearing.
void KvChatMenu::onChatNet(bool up) {
    KvChatList::instance()->clearList();
    emptyLines();
    if (m_room) m_room->onClearChat();
    m_connected = up;
    KvChatList::instance()->handleChat();
}

void KvChatMenu::onChatRoomExit() {
    // Forgotten before onHaveNewChat, which would otherwise call back into the room that is
    // leaving.
    m_room = nullptr;
    if (m_openButton) m_openButton->setIsEnable(true);
    onHaveNewChat();
}

void KvChatMenu::chatClear() {
    KvChatList::instance()->clearList();
    emptyLines();
    // Drops the pointer without closing the room.
    m_room = nullptr;
    if (m_openButton) m_openButton->setIsEnable(true);
}

} // namespace Korvane
