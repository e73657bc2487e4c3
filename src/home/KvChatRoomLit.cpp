/*
 * Shows one chat line on a single row, its text shortened to a character budget. setChat works on
 * the labels that init created: it drops the old message, sets channel and name, then gives the
 * message what they leave of the budget and places the parts side by side.
 */
#include "home/KvChatRoomLit.h"

#include "frame/KvTextManage.h"
#include "home/KvChatChannelLabel.h"
#include "model/KvChat.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"
#include "ui/KvUTF8Char.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <vector>

namespace Korvane {

namespace {
constexpr float kFontSize = 11;
}

KvChatRoomLit* KvChatRoomLit::create() {
    auto* line = new KvChatRoomLit();
    return eng::finishCreate(line, line->init());
}

bool KvChatRoomLit::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(220, 12));
    m_channel = eng::LabelTTF::create("", "Arial", kFontSize);
    m_name = eng::LabelTTF::create("", "Arial", kFontSize);
    if (!m_channel || !m_name) return false;
    m_channel->setAnchorPoint(eng::Point(0, 0));
    m_name->setAnchorPoint(eng::Point(0, 0));
    addChild(m_channel);
    addChild(m_name);
    return true;
}

void KvChatRoomLit::setChat(const KvChat* line) {
    // Clearing comes before the null check, so a null line also ends with no message and no shown
    // text. The pointer is reset because the removed label may no longer exist.
    if (m_message) {
        m_message->removeFromParent();
        m_message = nullptr;
    }
    m_shown.clear();
    if (!line) {
        m_channel->setString("");
        m_name->setString("");
        return;
    }
    const int type = line->type;
    KvChatChannelLabel channel = KvChatChannelLabel::of(type);
    m_channel->setString(channel.text);
    m_channel->setColor(channel.color);
    // A replaced line shows no name, which leaves that share of the budget to its text.
    std::string name = type == KvChatChannelLabel::kReplacedType ? std::string() : line->sayerName + ":";
    m_name->setString(name);
    if (type >= 1 && type <= 3) {
        const bool own = line->sayerId != 0 && line->sayerId == UserData::instance()->getUid();
        m_name->setColor(own ? KvChatChannelLabel::kOwnName : KvChatChannelLabel::kOtherName);
    } else {
        m_name->setColor(KvChatChannelLabel::kRed);
    }
    m_name->setPosition(eng::Point(m_channel->getContentSize().width, 0));

    const bool replaced = type == KvChatChannelLabel::kReplacedType;
    std::string text = replaced ? std::string(loginText("chat_3")) : line->text;
    // Counts characters, not bytes: a channel label of 4 and a name of 5, colon included, leave 16
    // - 4 - 5 = 7.
    const int room = kLineChars - KvUTF8Char::getUTF8CharCount(channel.text.c_str()) -
                     KvUTF8Char::getUTF8CharCount(name.c_str());
    // Type 2 is never cut. The two dots come on top of the room: with 7 left, a text of 10 keeps 7
    // characters plus the dots, and with nothing left only the dots remain.
    if (type != 2 && KvUTF8Char::getUTF8CharCount(text.c_str()) > room) {
        std::vector<char> cut(text.size() + 1);
        KvUTF8Char::cutUTF8String(text.c_str(), cut.data(), room > 0 ? room : 0);
        text = std::string(cut.data()) + "..";
    }
    m_shown = text;
    m_message = KvColorLabel::label();
    if (!m_message) return;
    // Player texts go in as data: the colour mark-up shows, nothing is a format.
    m_message->appendStringAutoWrap(text.c_str(), 100, 2,
                                    replaced ? KvChatChannelLabel::kRed : KvChatChannelLabel::kWhite,
                                    static_cast<int>(kFontSize));
    m_message->setAnchorPoint(eng::Point(0, 0));
    m_message->setPosition(eng::Point(m_name->getPositionX() + m_name->getContentSize().width, 0));
    addChild(m_message);
}

} // namespace Korvane
