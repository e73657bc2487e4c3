/*
 * Turns one chat line into a row of labels and reports taps on the sender's name. init builds the
 * empty labels and the name button once; setChat then fills and colours them, makes a fresh
 * message label and lays the row out from the measured sizes, so it needs an init that succeeded.
 * A tap is judged by the stored copy of the line before the row's delegate hears of it.
 */
#include "home/KvChatRoomItem.h"

#include "frame/KvTextManage.h"
#include "home/KvChatChannelLabel.h"
#include "home/KvChatRoomItemDelegate.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <cmath>

namespace Korvane {

namespace {
constexpr float kFontSize = 15;
// A message lower than this stays on the row's one line.
constexpr float kOneLineHeight = 25;
} // namespace

KvChatRoomItem* KvChatRoomItem::itemWithChat(const KvChat& line) {
    auto* item = new KvChatRoomItem();
    KvChatRoomItem* made = eng::finishCreate(item, item->init());
    if (made) made->setChat(line);
    return made;
}

bool KvChatRoomItem::init() {
    if (!eng::Node::init()) return false;
    m_channel = eng::LabelTTF::create("", "Arial", kFontSize);
    m_name = eng::LabelTTF::create("", "Arial", kFontSize);
    m_time = eng::LabelTTF::create("", "Arial", kFontSize);
    m_underline = eng::LabelTTF::create("", "Arial", 10);
    eng::Node* face = eng::Node::create();
    if (!m_channel || !m_name || !m_time || !m_underline || !face) return false;
    m_channel->setAnchorPoint(eng::Point(0, 0));
    m_name->setAnchorPoint(eng::Point(0, 0));
    m_time->setAnchorPoint(eng::Point(0, 0));
    m_time->setColor(eng::Color3B(1, 254, 251));
    m_underline->setAnchorPoint(eng::Point(0, 0));
    m_underline->setColor(KvChatChannelLabel::kGreen);
    // The button's face is an empty node of fixed size, whatever the length of the name; the
    // visible name is the separate label placed at the same position.
    face->setContentSize(eng::Size(80, 15));
    m_nameButton = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_nameButton) return false;
    m_nameButton->setAnchorPoint(eng::Point(0, 0));
    m_nameButton->m_delegate = this;
    addChild(m_channel);
    addChild(m_name);
    addChild(m_time);
    addChild(m_underline);
    addChild(m_nameButton);
    return true;
}

void KvChatRoomItem::setChat(const KvChat& line) {
    m_chat = line;
    const int type = line.type;
    const KvChatChannelLabel channel = KvChatChannelLabel::of(type);
    m_channel->setString(channel.text);
    m_channel->setColor(channel.color);
    // A sender id of 0 never counts as the player's own, even while the user's id is 0 too.
    const bool own = line.sayerId != 0 && line.sayerId == UserData::instance()->getUid();
    // In types 1 to 3 the player's own name loses its underline, matching onButtonClick, which
    // ignores a tap on it.
    if (type >= 1 && type <= 3) {
        m_name->setColor(own ? KvChatChannelLabel::kOwnName : KvChatChannelLabel::kOtherName);
        m_underline->setVisible(!own);
    } else {
        m_name->setColor(KvChatChannelLabel::kRed);
        m_underline->setColor(KvChatChannelLabel::kRed);
    }
    if (!line.sayerName.empty()) {
        m_name->setString(line.sayerName + ":");
        // The underline is a run of underscores, one per 6 units of name width, colon included,
        // rounded up: a name 50 wide gives 8.33, so 9 underscores.
        const int count = static_cast<int>(std::ceil(m_name->getContentSize().width / 6));
        m_underline->setString(std::string(static_cast<std::size_t>(count > 0 ? count : 0), '_'));
    } else {
        m_name->setString("");
        m_underline->setString("");
    }

    // The old message has to leave the row first, or it would stay drawn beside the new one.
    if (m_message) m_message->removeFromParent();
    m_message = KvColorLabel::label();
    if (!m_message) return;
    m_message->setShowSize(eng::Size(72, 0));
    const bool replaced = type == KvChatChannelLabel::kReplacedType;
    const std::string text = replaced ? std::string(loginText("chat_3")) : line.text;
    const eng::Color3B first =
        (type >= 1 && type <= 3) ? KvChatChannelLabel::kWhite : KvChatChannelLabel::kRed;
    m_message->appendStringAutoWrap(text.c_str(), 0, 2, first, static_cast<int>(kFontSize));
    addChild(m_message);

    const float width = eng::Director::instance()->getWinSize().width;
    const float height = m_message->getContentSize().height;
    const float channelWidth = m_channel->getContentSize().width;
    const float nameRight = channelWidth + m_name->getContentSize().width;
    // The x positions come from measured widths, so the texts must be set by now: a channel 40
    // wide and a name 50 wide put the message at 90. A low message gives a row 15 high; a taller
    // one gives 30, with channel and name raised to 15 and the message hanging down from 33.
    if (height < kOneLineHeight) {
        m_channel->setPosition(eng::Point(0, 0));
        m_name->setPosition(eng::Point(channelWidth, 0));
        m_message->setAnchorPoint(eng::Point(0, 0));
        m_message->setPosition(eng::Point(nameRight, 0));
        m_time->setPosition(eng::Point(nameRight + m_message->getContentSize().width + 20, 0));
        setContentSize(eng::Size(width, 15));
    } else {
        m_channel->setPosition(eng::Point(0, 15));
        m_name->setPosition(eng::Point(channelWidth, 15));
        m_message->setAnchorPoint(eng::Point(0, 1));
        m_message->setPosition(eng::Point(nameRight, 33));
        m_time->setPosition(eng::Point(width - 100, 0));
        setContentSize(eng::Size(width, 30));
    }
    m_nameButton->setPosition(m_name->getPosition());
    m_underline->setPosition(m_name->getPosition());
}

void KvChatRoomItem::refreshTime() {
    m_time->setString("");
}

void KvChatRoomItem::onButtonClick(KvButton* button) {
    if (button != m_nameButton || !m_delegate) return;
    if (m_chat.sayerId == 0 || m_chat.sayerId == UserData::instance()->getUid()) return;
    // Sums the y of the row, the button and up to five ancestors to carry the point out of the
    // nested nodes, lowered by five button heights: 75 for a button 15 high. The x comes from the
    // button alone.
    float y = getPositionY() + button->getPositionY() - 5 * button->getContentSize().height;
    const eng::Node* parent = getParent();
    for (int level = 0; parent && level < 5; ++level, parent = parent->getParent())
        y += parent->getPositionY();
    const eng::Point point(button->getPositionX() + button->getContentSize().width, y);
    m_delegate->onChatRoomItemLook(m_chat.sayerId, m_chat.sayerName, point);
}

} // namespace Korvane
