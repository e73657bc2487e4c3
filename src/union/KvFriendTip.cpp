// The player card: layout, button row per relation and filling from the card record.
#include "union/KvFriendTip.h"

#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoEx.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

constexpr float kWidth = 305;
constexpr float kHeight = 267;
constexpr float kButtonY = 20;
// Highest officer rank that has a badge; showBadge hides the badge for ranks above it, even if a
// frame of that name exists.
constexpr int kLastOfficerBadge = 18;
const char* const kFriendTable = "friend_CN.json";
const char* const kWorldTable = "world_CN.json";

const char* text(const char* table, const char* key) {
    return KvTextManage::instance()->get(table, key);
}

// Returns null when the frame is not loaded. Callers must check: the title bar and the large box
// are then left out, while addRunBox puts a plain node in their place.
KvStretchableImage* stretched(const char* frameName, const eng::Size& size) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(frameName);
    if (!frame) return nullptr;
    KvStretchableImage* image = KvStretchableImage::stretchableImage(frame, false);
    if (image) image->setContentSize(size);
    return image;
}

// A table text with "%d" in it, filled without handing the text to printf.
std::string withNumber(const char* pattern, int value) {
    // A null pattern counts as empty text, so the result is the bare number.
    std::string out = pattern ? pattern : "";
    const std::size_t at = out.find("%d");
    const std::string number = std::to_string(value);
    // Without a placeholder the number goes on the end: "Wave" and 12 give "Wave12", while "Wave
    // %d" gives "Wave 12". Only the first "%d" is replaced, and the 2 below is its length.
    if (at == std::string::npos) return out + number;
    return out.replace(at, 2, number);
}

std::string number(int value) {
    return std::to_string(value);
}

} // namespace

KvFriendTip* KvFriendTip::create(bool isFriend, Bleeds layout, bool isBlack) {
    KvFriendTip* tip = new KvFriendTip();
    return eng::finishCreate(tip, tip->init(isFriend, layout, isBlack));
}

// Gives back the sheet that init cached under this object; the pointer is the key that pairs the
// two calls.
KvFriendTip::~KvFriendTip() {
    KvRCManager::releaseResources(this, false);
}

// Builds the card once, with empty values; setDatas fills it and may do so again for another
// player. The sheet is cached first because the steps after it look frames up by name. setParam
// comes last since it moves all four buttons.
bool KvFriendTip::init(bool isFriend, Bleeds layout, bool isBlack) {
    KvRCManager::cacheResource(this, "playerinfo.pvr.ccz", "playerinfo.plist", nullptr);
    if (!KvTip::init(eng::Size(kWidth, kHeight), "com_tip_body.png")) return false;
    // isFriend picks the title here, once; setParam arranges only the buttons.
    addTitle(isFriend);
    if (KvStretchableImage* box = stretched("com_box.png", eng::Size(289, 120))) {
        // The anchor is the top left corner, so the box spans y 115 to 235 and lies behind the
        // rows, which start at 220 down to 140. It is decoration: without its frame the rows still
        // appear.
        box->setAnchorPoint(eng::Point(0, 1));
        box->setPosition(8, 235);
        addChild(box);
    }
    addRows();
    // The union box hangs from its left edge (x 8 to 148) and the rank box from its right edge
    // (157 to 297), which leaves a gap of 9. The stage box below spans the full 289.
    m_unionLabel = addRunBox("friend_unoin", 140, eng::Point(0, 1), eng::Point(8, 107));
    m_rankLabel = addRunBox("friend_rank", 140, eng::Point(1, 1), eng::Point(297, 107));
    m_stageLabel = addRunBox("friend_stage", 289, eng::Point(0, 1), eng::Point(8, 70));

    visitButton = KvButton::getCommonButtonV2(commonText("Visit"), 2 | kKvButtonStyleRed, "com_click.wav");
    fightButton =
        KvButton::getCommonButtonV2(commonText("Interchange"), 2 | kKvButtonStyleRed, "com_click.wav");
    addFriendButton = KvButton::getCommonButtonV2(text(kFriendTable, "friend_4"), 2, "com_click.wav");
    blackButton = KvButton::getCommonButtonV2(text(kFriendTable, "friend_3"), 2, "com_click.wav");
    // All four buttons are required: one missing button fails init, so setParam can use them
    // without checking each.
    for (KvButton* button : {visitButton, fightButton, addFriendButton, blackButton}) {
        if (!button) return false;
        addChild(button, 1);
    }
    setParam(isFriend, layout, isBlack);
    return true;
}

void KvFriendTip::addTitle(bool isFriend) {
    if (KvStretchableImage* head = stretched("com_dialog_head.png", eng::Size(kWidth, 0))) {
        head->setContentSize(eng::Size(kWidth, head->getContentSize().height));
        head->setAnchorPoint(eng::Point(0.5f, 1));
        head->setPosition(152, kHeight);
        addChild(head);
    }
    const char* title = text(kFriendTable, isFriend ? "friend_6" : "friend_5");
    KvShadowLabel* label = KvShadowLabel::create(title, "Arial", 18);
    // The title is optional; without its label init still carries on.
    if (!label) return;
    label->setColor(eng::Color3B::WHITE);
    label->setPosition(152, 254);
    addChild(label, 1);
}

// Lays the rows out from one table. For the name row at x 55 the caption ends at 55, the mark
// starts at 60 and the value at 63. A new row needs only a table entry and a label member for
// setDatas to fill.
void KvFriendTip::addRows() {
    struct Row {
        const char* captionKey;
        float x;
        float y;
        // Points at the member that receives the new label, which is how setDatas reaches it
        // later.
        eng::LabelTTF** value; // null for the badge row
    };
    const Row rows[] = {
        {"friend_7", 55, 220, &m_nameLabel},       {"friend_8", 55, 190, nullptr},
        {"friend_9", 55, 165, &m_boomLabel},       {"friend_13", 55, 140, &m_prestigeLabel},
        {"friend_10", 200, 190, &m_countryLabel},  {"friend_12", 200, 165, &m_waveLabel},
        {"friend_11", 200, 140, &m_warScoreLabel},
    };
    for (const Row& row : rows) {
        eng::LabelTTF* caption = eng::LabelTTF::create(text(kFriendTable, row.captionKey), "Arial", 10);
        caption->setColor(kColorGold);
        caption->setAnchorPoint(eng::Point(1, 1));
        caption->setPosition(row.x, row.y);
        addChild(caption);
        if (KvSprite* mark = KvSprite::spriteWithFrameName("friend_txt.png")) {
            mark->setAnchorPoint(eng::Point(0, 1));
            mark->setPosition(row.x + 5, row.y + 3);
            addChild(mark);
        }
        eng::Node* value = nullptr;
        if (row.value) {
            *row.value = eng::LabelTTF::create("", "Arial", 11);
            value = *row.value;
        } else {
            // Rank 1 is only a starting picture until showBadge runs. If its frame is missing, a
            // plain sprite takes its place so that there is still a node to position here and to
            // show or hide later.
            m_badge = KvSprite::spriteWithFrameName("first_level_1.png");
            if (!m_badge) m_badge = KvSprite::createSpriteInit();
            m_badgeFrame = "first_level_1.png";
            value = m_badge;
        }
        value->setAnchorPoint(eng::Point(0, 1));
        value->setPosition(row.x + 8, row.y);
        addChild(value, 1);
    }
}

// Returns a label made of two runs: run 0 is the caption, run 1 the value. setDatas overwrites run
// 1 by its index, so the order of the two appends must stay, and the single space holds the place
// until then.
KvColorLabel* KvFriendTip::addRunBox(const char* captionKey, float width, const eng::Point& anchor,
                                     const eng::Point& position) {
    eng::Node* box = stretched("com_box.png", eng::Size(width, 28));
    if (!box) {
        box = eng::Node::create();
        box->setContentSize(eng::Size(width, 28));
        box->ignoreAnchorPointForPosition(false);
    }
    box->setAnchorPoint(anchor);
    box->setPosition(position);
    addChild(box);
    KvColorLabel* label = KvColorLabel::label();
    label->appendString(commonText(captionKey), kColorGold, 10);
    label->appendString(" ", kColorPale, 10);
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setPosition(5, 14);
    box->addChild(label);
    return label;
}

// Can be called again on a finished card, so each layout sets positions and visibility anew. With
// the middle at 152.5, a friend's card has visit at 112.5 and fight at 192.5. The four-button row
// runs add 42.5, visit 117.5, fight 187.5, black list 262.5. A friend's card ignores layout and
// isBlack.
void KvFriendTip::setParam(bool isFriend, Bleeds layout, bool isBlack) {
    // The buttons do not exist before init has made them. Testing one is enough, as init succeeds
    // only with all four.
    if (!visitButton) return;
    const float middle = kWidth / 2;
    visitButton->setVisible(true);
    fightButton->setVisible(true);
    if (isFriend) {
        visitButton->setPosition(middle - 40, kButtonY);
        fightButton->setPosition(middle + 40, kButtonY);
        addFriendButton->setVisible(false);
        blackButton->setVisible(false);
        return;
    }
    addFriendButton->setVisible(true);
    if (layout == BleedsThree) {
        // The black-list button keeps whatever it showed before.
        visitButton->setPosition(middle, kButtonY);
        fightButton->setPosition(middle + 60, kButtonY);
        addFriendButton->setPosition(middle - 60, kButtonY);
        return;
    }
    visitButton->setPosition(middle - 35, kButtonY);
    fightButton->setPosition(middle + 35, kButtonY);
    addFriendButton->setPosition(middle - 110, kButtonY);
    blackButton->setPosition(middle + 110, kButtonY);
    blackButton->setVisible(true);
    // For a player already on the black list the button stays in view but cannot be pressed.
    blackButton->setIsEnable(!isBlack);
}

// Copies the card into the members first, then brings info up to date, then writes the labels from
// both. If either argument is null, the card shown before stays as it was.
void KvFriendTip::setDatas(FriendInfo* info, FriendInfoEx* card) {
    if (!info || !card) {
        eng::logWarning("KvFriendTip", "player card: no %s to show", info ? "card" : "player");
        return;
    }
    const char* none = commonText("None");
    m_unionName = card->union_name.empty() ? none : card->union_name;
    m_country = card->country;
    m_boom = card->boom;
    m_prestige = card->prestige;
    m_topNum = card->top_num;
    m_warScore = card->war_sorce;
    m_ranking = card->ranking;
    m_lastStage = card->last_stage;

    // Must run before the labels and the badge, which read name and officer from info. A card
    // without a player record, or one that points at info itself, leaves info as it is.
    if (card->info && card->info != info) {
        info->v_id = card->info->v_id;
        info->name = card->info->name;
        info->officer = card->info->officer;
    }
    // Not retained: the chat room keeps its record inside itself and goes before its card.
    m_friendInfo = info;

    m_nameLabel->setString(info->name);
    // Country 0 means none; any other number becomes part of the text key, so 2 looks up
    // "country_n_2".
    m_countryLabel->setString(
        m_country == 0 ? none : text(kWorldTable, KvString::format("country_n_%d", m_country)->getCString()));
    showBadge(info->officer);
    m_boomLabel->setString(number(m_boom));
    m_prestigeLabel->setString(number(m_prestige));
    m_warScoreLabel->setString(number(m_warScore));
    m_waveLabel->setString(withNumber(commonText("invade_wave"), m_topNum));
    m_unionLabel->setString(1, m_unionName.c_str());
    // Ranking 0 is shown as "None". The string from withNumber lives until the end of this
    // statement, so its c_str() is good for this call only.
    m_rankLabel->setString(1, m_ranking == 0 ? none
                                             : withNumber(commonText("invade_rank_2"), m_ranking).c_str());
    m_stageLabel->setString(1, stageLine(m_lastStage).c_str());
}

// Goes from the stage to its name and chapter, then from the chapter to its era. A stage "Harbour"
// in era 1941 gives " 1941", the common "Year" text, then ", Harbour". The difficulty is fetched
// along with the era but not shown.
std::string KvFriendTip::stageLine(int stageId) {
    std::string name;
    int chapterId = 0;
    int era = 0;
    int difficulty = 0;
    StageModelList* stages = StageModelList::instance();
    // The order of the tests matters: getEraAndDiff needs the chapterId that getNameAndCid fills
    // in, and an id of 0 or less never reaches the tables.
    if (stageId <= 0 || !stages->getNameAndCid(stageId, name, chapterId) ||
        !stages->getEraAndDiff(chapterId, era, difficulty)) {
        // A player who has cleared no stage yet, or a stage this table does not know.
        return commonText("None");
    }
    return " " + std::to_string(era) + commonText("Year") + ", " + name;
}

// Rank 5 asks for "first_level_5.png". m_badgeFrame takes the new name even when the badge ends up
// hidden, so the name alone does not tell whether a badge is showing.
void KvFriendTip::showBadge(int officer) {
    m_badgeFrame = KvString::format("first_level_%d.png", officer)->getCString();
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(m_badgeFrame);
    // A rank without a badge must not keep the badge of the card shown before.
    const bool known = officer >= 1 && officer <= kLastOfficerBadge && frame;
    m_badge->setVisible(known);
    // The picture changes only for a known rank; otherwise the hidden sprite keeps its old one.
    if (known) m_badge->changImages(m_badgeFrame.c_str());
}

} // namespace Korvane
