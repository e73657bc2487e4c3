// The world panels' shared makers.
#include "world/WorldArt.h"

#include "model/ClampedInt.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldConfigRows.h"
#include "world/WorldReplyReader.h"

#include "engine/Dictionary.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace Korvane {

// Gives the world panels the pieces they share: pictures, labels, table texts, number formats,
// tabs and scrolled lists. A missing picture or text is replaced by an empty one, so that callers
// can use the result unchecked. Some methods belong together: reqGetCityHp sends what cityHpText
// reads in the delegate's reply handler, addTabs builds what switchTab changes, and percentText
// prints what medalBonusHundredths computes. No state is kept here between calls; tabs and the
// selected index stay with the caller.
eng::Sprite* WorldArt::sprite(const std::string& frame) {
    if (eng::SpriteFrameCache::instance()->hasSpriteFrame(frame))
        return eng::Sprite::createWithSpriteFrameName(frame);
    eng::logWarning("WorldArt", "no picture \"%s\"", frame.c_str());
    return eng::Sprite::create();
}

eng::LabelTTF* WorldArt::label(const std::string& text, float size, const eng::Color3B& color) {
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", size);
    if (label) label->setColor(color);
    return label;
}

eng::LabelTTF* WorldArt::leftLabel(eng::Node* parent, const std::string& text, float size,
                                   const eng::Color3B& color, float x, float y, int z) {
    eng::LabelTTF* made = label(text, size, color);
    made->setAnchorPoint(eng::Point(0, 0.5f));
    made->setPosition(x, y);
    parent->addChild(made, z);
    return made;
}

// An unknown frame leaves the sprite's present picture in place, without a log line.
void WorldArt::showFrame(eng::Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    if (eng::SpriteFrame* f = eng::SpriteFrameCache::instance()->spriteFrameByName(frame))
        sprite->setDisplayFrame(f);
}

// Countries count from 0 and pictures from 1: country 0 gives "wars_country_1.png", or
// "wars_country_1_small.png" when small is set.
std::string WorldArt::flagFrame(int country, bool small) {
    // Counted in 64 bits: a country from the server may be the largest int.
    return "wars_country_" + std::to_string(static_cast<long long>(country) + 1) +
           (small ? "_small.png" : ".png");
}

std::string WorldArt::cityTypeText(int type) {
    const std::string key = "city_type_" + std::to_string(type);
    return text(key.c_str());
}

void WorldArt::reqGetCityHp(KvHttpPost1Delegate* delegate, int cityId) {
    char query[24];
    std::snprintf(query, sizeof query, "&id=%d", cityId);
    KvHttpPost1::instance()->postToUrl(delegate, KvCommand::CountryGetCityHp, query, nullptr, "");
}

const char* WorldArt::text(const char* key) {
    const char* found = KvTextManage::instance()->get("world_CN.json", key);
    // Callers build a std::string straight from the result, as claimFeats does, and that must not
    // be done from null.
    return found ? found : "";
}

std::string WorldArt::regeneration(const CityInfoFromLocal& row) {
    // The setting is a whole percentage: 5 with a row of 2000 hp puts 100 into the text. The
    // division below drops any fraction, so 5 with 30 hp gives 1.
    const long long percent = replyToInt(GlobalConfig::getValueByName("get_city_hp").c_str());
    // Whole numbers: 29 % of 100 is 29, where 0.29 * 100 in floating point truncates to 28.
    const long long perInterval = percent * row.hp / 100;
    return kvFormatText(text("world_124"), {GlobalConfig::getValueByName("city_hp_interval_add_num"),
                                            std::to_string(perInterval)});
}

// Replies to other commands and failed ones are passed over silently, while a missing member also
// brings up the message box. In each false case out keeps its text.
bool WorldArt::cityHpText(PostInfo* info, int fullHp, std::string& out) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::CountryGetCityHp))
        return false;
    static constexpr const char* kMember = "country|getcityhp";
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), kMember);
    if (!member) {
        badData("WorldArt", info->cmdId, kMember);
        return false;
    }
    int hp = 0;
    replyInt(member, "hp", hp);
    out = std::to_string(hp) + "/" + std::to_string(fullHp);
    return true;
}

std::string WorldArt::clock(int seconds) {
    // Negative counts show as 00:00:00. Hours are not wrapped into days: 90061 seconds give
    // 25:01:01.
    if (seconds < 0) seconds = 0;
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return out;
}

std::size_t WorldArt::shownOnScreen(std::size_t count, float pitch, float extent, const char* tag) {
    // Guards the division below; without usable sizes nothing is cut.
    if (pitch <= 0 || extent < 0) return count;
    // The extra one is the entry cut by the edge: an extent of 100 at a pitch of 30 holds three
    // whole entries and part of a fourth, so four are shown.
    const std::size_t fit = static_cast<std::size_t>(extent / pitch) + 1;
    if (count <= fit) return count;
    eng::logWarning(tag, "%zu entries, of which the %zu that the screen can hold are shown", count, fit);
    return fit;
}

namespace {

// A decimal fraction ("0.05", "1", "1.5") in ten-thousandths, read digit by digit; digits past the
// fourth decimal are dropped.
long long tenThousandths(const std::string& text) {
    long long whole = 0;
    long long fraction = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!afterPoint) {
                // Further digits are dropped once the value reaches a million, so a long run of
                // digits cannot overflow the sum.
                if (whole < 1000000) whole = whole * 10 + (c - '0');
            } else if (decimals < 4) {
                fraction = fraction * 10 + (c - '0');
                ++decimals;
            }
        } else if (c != ' ') {
            break;
        }
    }
    // Pads the fraction to four places: "0.05" leaves 5 after two decimals, which becomes 500, and
    // "1.5" gives 10000 + 5000.
    for (; decimals < 4; ++decimals)
        fraction *= 10;
    return whole * 10000 + fraction;
}

} // namespace

// The setting pairs a city type with a factor, and the first pair of the given type decides;
// without one the bonus is 0. A factor of 0.05 and a count of 3 give 3 × 500 = 1500, which
// percentText shows as 15%.
long long WorldArt::medalBonusHundredths(int type, int count) {
    const std::string pairs = GlobalConfig::getValueByName("city_type_add_medal_reward");
    for (const auto& pair : WorldReplyReader::pairs(pairs, nullptr, "")) {
        if (replyToInt(pair.first.c_str()) != type) continue;
        // factor × 100 is the percentage; in hundredths of a percent that is factor × 10000.
        return static_cast<long long>(count) * tenThousandths(pair.second);
    }
    return 0;
}

std::string WorldArt::percentText(long long hundredths) {
    // Only whole percents are shown: 1250 becomes 12%.
    return std::to_string(hundredths / 100) + "%";
}

// The local named text hides the text() function even within its own initialiser, hence the
// qualified call there. The message takes a point in world coordinates, so the centre of node is
// converted first.
void WorldArt::claimFeats(eng::Dictionary* member, eng::Node* node) {
    int feats = 0;
    replyInt(member, "feats", feats);
    UserData* user = UserData::instance();
    user->setWfeats(addClamped(user->getWfeats(), feats));
    // The floating text shows the feats held after the claim, not the feats claimed.
    const std::string text =
        std::string(WorldArt::text("world_10")) + " × " + std::to_string(user->getWfeats());
    const eng::Size size = node->getContentSize();
    KvFloatMessage::showFloatMessageColorEx(
        node->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2)), text.c_str(), 14,
        eng::Color3B(255, 255, 0));
}

void WorldArt::badData(const char* tag, int cmdId, const char* member) {
    eng::logWarning(tag, "reply %d without \"%s\"", cmdId, member);
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

// After a false result some parts may already be in content, so the caller should give up its own
// init. Tab 0 starts held down, and the caller's selected index has to start at 0 to match.
bool WorldArt::addTabs(eng::Node* content, float width, const char* first, const char* second,
                       KvButtonDelegate* listener, KvButton* (&tabs)[2]) {
    if (eng::Node* line = KvStretchableImage::boxOfFrame("com_op_line.png", eng::Size(width - 20, 2))) {
        line->setPosition(width / 2, 254);
        content->addChild(line, 2);
    }
    for (int i = 0; i < 2; ++i) {
        tabs[i] =
            KvButton::buttonWithTitleImages(text(i == 0 ? first : second), "com_tab_normal.png",
                                            "com_tab_choose.png", "com_tab_disable.png", "com_click.wav");
        if (!tabs[i]) return false;
        tabs[i]->setAnchorPoint(eng::Point(0, 0));
        tabs[i]->setPosition(12 + 65.3f * static_cast<float>(i), 254);
        tabs[i]->m_delegate = listener;
        content->addChild(tabs[i], 1);
    }
    tabs[0]->m_heldState = KvButtonStatePressed;
    tabs[0]->showDisplayFrameByState(KvButtonStatePressed);
    return true;
}

// Returns the newly opened tab, or -1 when the button is no tab or its tab is already open, so a
// caller can reload on a real change alone. selected is used as an index and must be 0 or 1
// beforehand.
int WorldArt::switchTab(KvButton* (&tabs)[2], const KvButton* button, int& selected) {
    for (int i = 0; i < 2; ++i) {
        if (button != tabs[i]) continue;
        if (i == selected) return -1;
        tabs[selected]->m_heldState = KvButtonStateNormal;
        tabs[selected]->showDisplayFrameByState(KvButtonStateNormal);
        tabs[i]->m_heldState = KvButtonStatePressed;
        tabs[i]->showDisplayFrameByState(KvButtonStatePressed);
        selected = i;
        return i;
    }
    return -1;
}

WorldArt::ListFrame WorldArt::dressList(eng::Node* list, const eng::Size& size, bool arrowBelow) {
    list->setContentSize(size);
    ListFrame frame;
    frame.clip = KvClipLayer::create();
    if (!frame.clip) return frame;
    frame.clip->setContentSize(size);
    list->addChild(frame.clip);
    eng::Sprite* arrow = sprite("ui_arrow_one.png");
    arrow->setAnchorPoint(eng::Point(0.5f, 0));
    // The anchor is the arrow's bottom centre, so a y of minus its height puts it directly under
    // the list. It is a child of the list because the clip layer would cut it off there.
    arrow->setPosition(size.width / 2, arrowBelow ? -arrow->getContentSize().height : 0);
    arrow->setVisible(false);
    list->addChild(arrow, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(arrow, 3);
    frame.arrow = arrow;
    return frame;
}

WorldArt::RowWindow WorldArt::rowsInView(std::size_t count, float offset, float rowHeight,
                                         float frameHeight) {
    RowWindow window;
    if (count == 0 || rowHeight <= 0) return window;
    // A short list counts as filling the frame: 3 rows of 42 in a frame of 246 give 246, not 126.
    const float content = std::max(rowHeight * static_cast<float>(count), frameHeight);
    // The distance of the window's top edge below the content's top.
    const float top = std::max(0.0f, content - frameHeight + offset);
    const std::size_t first = static_cast<std::size_t>(top / rowHeight);
    // This is an end index, one past the last row, plus one spare row. With 100 rows of 42 in a
    // frame of 246 the content is 4200 high; offset -3954 puts top at 0, 246 / 42 cuts to 5, and
    // last is 7. Rows 0 to 6 are kept, of which 0 to 5 are in view.
    const std::size_t last = static_cast<std::size_t>((top + frameHeight) / rowHeight) + 2;
    window.first = first > 0 ? first - 1 : 0;
    window.last = std::min(count, last);
    // Scrolling far past the end can put first beyond the count; pulling it back gives an empty
    // range instead of a reversed one.
    if (window.first > window.last) window.first = window.last;
    return window;
}

} // namespace Korvane
