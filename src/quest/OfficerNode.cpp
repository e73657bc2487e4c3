// The officer rank window's body: rank part, quest part and wage part.
#include "quest/OfficerNode.h"

#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/Lunar.h"
#include "model/ClampedInt.h"
#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/KvChatperRes.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "quest/OfficerTaskDelegate.h"
#include "quest/OfficerTaskItem.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <ctime>
#include <string>

namespace Korvane {

namespace {

constexpr unsigned kWageFeature = 122002;
const eng::Color3B kGreen(0, 255, 0);

const char* guideText(const char* key) {
    return KvTextManage::instance()->get("guide_CN.json", key);
}

// Builds the three picture names from one word: "led" needs officer_led_up.png,
// officer_led_down.png and officer_led_invalid.png, the last for the disabled state.
KvButton* officerButton(const char* name) {
    const std::string up = std::string("officer_") + name + "_up.png";
    const std::string down = std::string("officer_") + name + "_down.png";
    const std::string invalid = std::string("officer_") + name + "_invalid.png";
    return KvButton::buttonWithImages(up.c_str(), down.c_str(), invalid.c_str(), "com_click.wav");
}

} // namespace

OfficerNode* OfficerNode::create(float windowWidth) {
    auto* node = new OfficerNode();
    return eng::finishCreate(node, node->init(windowWidth));
}

OfficerNode::~OfficerNode() {
    KvRCManager::releaseResources(this, false);
}

// The order matters. The task title, the right line and the buttons come first, because rankPart
// shows or hides them and taskPart takes its x from the upgrade button.
bool OfficerNode::init(float windowWidth) {
    if (!eng::Node::init()) return false;
    const float w = windowWidth - 26;
    m_width = w;
    setContentSize(eng::Size(w, kHeight));
    KvRCManager::cacheResource(this, "officer_BG.png", nullptr, nullptr);

    eng::Node* frame = RewardParts::box("com_box.png", eng::Size(w, kHeight), eng::Point(0, 0));
    frame->setPosition(eng::Point(0, 0));
    addChild(frame, -2);
    eng::Node* inner = RewardParts::box("com_box.png", eng::Size(w - 12, 184), eng::Point(0, 0));
    inner->setPosition(eng::Point(6, 5));
    // The boxes and background sit at -2, below the labels and buttons at the default 0. That
    // leaves -1 free for the extra picture rankPart adds at the top rank.
    addChild(inner, -2);
    if (KvSprite* bg = RewardParts::pictureSprite("officer_BG.png")) {
        bg->setPosition(eng::Point(w / 2 + 2.5f, 98.3f));
        addChild(bg, -2);
    }
    for (float dx : {-114.0f, 114.0f}) {
        eng::Node* line = RewardParts::box("common_un_line.png", eng::Size(150, 2), eng::Point(0.5f, 0.5f));
        line->setPosition(eng::Point(w / 2 + dx, 161));
        addChild(line);
        // Only the line on the task side is remembered, since the top rank hides it together with
        // the task title.
        if (dx > 0) m_rightLine = line;
    }
    KvSprite* officerTitle = RewardParts::frameSprite("officer_title.png");
    officerTitle->setPosition(eng::Point(w / 2 - 114, 175));
    addChild(officerTitle);
    KvSprite* taskTitle = RewardParts::frameSprite("task_title.png");
    taskTitle->setPosition(eng::Point(w / 2 + 114, 175));
    addChild(taskTitle);
    m_taskTitle = taskTitle;

    m_up = officerButton("upgrade");
    m_wage = officerButton("led");
    m_supply = officerButton("reward");
    // Tested together before the first use; a node without one of its buttons is given up, and
    // create passes that failure on.
    if (!m_up || !m_wage || !m_supply) return false;
    m_up->setPosition(eng::Point(w / 2 + 114, 21));
    m_wage->setPosition(eng::Point(w / 2 - 114, 21));
    // The supply and wage buttons share one spot, so at most one of them may be visible.
    // renderSupply keeps to that when it swaps them.
    m_supply->setPosition(m_wage->getPosition());
    // Nothing in the window shows the supply gift.
    m_supply->setVisible(false);
    for (KvButton* b : {m_up, m_wage, m_supply})
        addChild(b);

    rankPart();
    taskPart();
    renderWage();
    Errand::instance()->checkGuideButton(kWageFeature, m_wage);
    return true;
}

// Returns the label so that valueRightOf can measure it; the left-middle anchor set here is what
// that calculation relies on.
eng::Node* OfficerNode::caption(const char* key, const eng::Point& at) {
    eng::LabelTTF* label = RewardParts::label(guideText(key), 10, RewardParts::kGold, eng::Point(0, 0.5f));
    label->setPosition(at);
    addChild(label);
    return label;
}

// Puts a value 2 past the caption's right edge: a caption at 15 that is 40 wide gives x 57. For
// text of several lines the top edges are matched instead: a caption 12 high at y 120 has its top
// at 126, and the text runs down from there.
void OfficerNode::valueRightOf(eng::Node* caption, const std::string& text, bool topAligned) {
    eng::LabelTTF* label =
        RewardParts::label(text, 10, RewardParts::kPale, topAligned ? eng::Point(0, 1) : eng::Point(0, 0.5f));
    const eng::Point at = caption->getPosition();
    const float x = at.x + caption->getContentSize().width + 2;
    label->setPosition(eng::Point(x, topAligned ? at.y + caption->getContentSize().height / 2 : at.y));
    addChild(label);
}

void OfficerNode::rankPart() {
    const UserData* user = UserData::instance();
    const int rank = user->getOffer();
    const OfficerInfo current = user->getOfficerInfo(-1);
    // The addition is made in long long and clamped, so the highest int rank does not overflow.
    const OfficerInfo next = user->getOfficerInfo(clampToInt(rank + 1LL));
    KvSprite* picture = RewardParts::frameSprite(KvString::format("officer_num_%d.png", rank)->getCString());
    picture->setPosition(eng::Point(m_width / 2, 220));
    addChild(picture);

    eng::Node* village = caption("guide_50", eng::Point(15, 146));
    eng::Node* open = caption("guide_51", eng::Point(15, 120));
    eng::Node* wage = caption("guide_52", eng::Point(15, 94));
    m_villageText = RewardParts::withNumber(guideText("guide_53"), user->getVillageLvInfo(-1, rank).lv);
    valueRightOf(village, m_villageText, false);

    // A next row with level 0 means there is no higher rank. The flag picks between the two
    // layouts below.
    m_topRank = next.lv == 0;
    if (!m_topRank) {
        m_up->setVisible(true);
        m_up->setIsEnable(true);
        m_openText.clear();
        if (!next.open_chapter.empty() && !current.open_chapter.empty()) {
            // The chapter named is the last in the current rank's list. Both lists must have
            // entries, which also keeps back() off an empty vector. Difficulties 2 and 3 add a
            // suffix; others show the bare name.
            const KvChatperRes chapter =
                StageModelList::instance()->getChatperInfoByID(current.open_chapter.back());
            m_openText = RewardParts::withNumber(guideText("guide_54"), chapter.era) + chapter.name;
            if (chapter.difficulty == 2) m_openText += guideText("guide_55");
            if (chapter.difficulty == 3) m_openText += guideText("guide_56");
            m_openText += "\n";
        }
        if (!m_openText.empty()) valueRightOf(open, m_openText, true);
        // The text takes two numbers, filled one after the other: the inner call puts in the
        // current wage and the outer one the next rank's.
        m_wageText = RewardParts::withNumber(
            RewardParts::withNumber(guideText("guide_57"), current.wage1).c_str(), next.wage1);
        valueRightOf(wage, m_wageText, false);
        return;
    }
    // At the top rank there is nothing to upgrade to, so the button, task title and right line go.
    // The button is only hidden, not removed, because taskPart still reads its position.
    m_up->setVisible(false);
    if (m_taskTitle) m_taskTitle->setVisible(false);
    if (m_rightLine) m_rightLine->setVisible(false);
    m_openText = guideText("guide_226");
    valueRightOf(open, m_openText, true);
    m_wageText = RewardParts::withText(RewardParts::withNumber(guideText("guide_58"), current.wage1).c_str(),
                                       guideText("guide_226"));
    valueRightOf(wage, m_wageText, false);
    // Cached under this node like the first background, so the destructor's single release covers
    // both.
    KvRCManager::cacheResource(this, "officer_BG_20.png", nullptr, nullptr);
    if (KvSprite* bg = RewardParts::pictureSprite("officer_BG_20.png")) {
        bg->setPosition(eng::Point(m_width / 2 + 75, 98.3f));
        addChild(bg, -1);
    }
}

void OfficerNode::taskPart() {
    const UserData* user = UserData::instance();
    const int rank = user->getOffer();
    const OfficerInfo next = user->getOfficerInfo(clampToInt(rank + 1LL));
    eng::Node* boom = caption("guide_59", eng::Point(15, 68));
    // A need of 0 means no requirement and shows a fixed text; otherwise it reads as a fraction,
    // such as 350/500.
    m_boomText = next.need_boom == 0 ? std::string(guideText("guide_60"))
                                     : std::to_string(user->getBoom()) + "/" + std::to_string(next.need_boom);
    valueRightOf(boom, m_boomText, false);
    eng::LabelTTF* hint = RewardParts::label(guideText("guide_227"), 10, kGreen, eng::Point(0, 0.5f));
    hint->setPosition(eng::Point(15, 68 - 26));
    addChild(hint);

    // Task positions are relative to this holder, which stands above the upgrade button, so the
    // whole grid can be moved by moving one node.
    m_taskHolder = eng::Node::create();
    m_taskHolder->setPosition(eng::Point(m_up->getPosition().x, 150));
    addChild(m_taskHolder);
    const std::vector<MainErrandInfo> tasks =
        GuideConfig::instance()->getOfficerTasks(static_cast<unsigned>(rank));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        OfficerTaskItem* item = OfficerTaskItem::create();
        if (!item) continue;
        item->setRes(tasks[i]);
        item->setAnchorPoint(eng::Point(0, 0.5f));
        item->ignoreAnchorPointForPosition(false);
        // Two columns, with rows 26 apart. Index 2 lands at (-85, -26) and index 3 at (10, -26); i
        // / 2 must stay a whole-number division, or the right column would sink by half a row.
        item->setPosition(eng::Point(i % 2 == 0 ? -85.0f : 10.0f, -26.0f * static_cast<float>(i / 2)));
        item->getLink()->m_delegate = this;
        // The holder owns the items; m_items only points at them so that onButtonClick can find
        // the one clicked. Don't remove an item from the holder without removing it from the list.
        m_taskHolder->addChild(item);
        m_items.push_back(item);
    }
}

void OfficerNode::renderWage() {
    if (m_wage) m_wage->setIsEnable(UserData::instance()->getWage());
}

// With 2 of 3 monthly gifts used the supply button takes the spot; with 3 of 3 the wage button
// returns, provided its feature is unlocked. Call renderWage for the wage button's enabled state,
// which is not changed here.
void OfficerNode::renderSupply() {
    if (!m_wage || !m_supply) return;
    const UserData* user = UserData::instance();
    const bool supplyLeft = user->getUsedSupplyNumber() < user->getMonthlySupplyNumber();
    m_supply->setVisible(supplyLeft);
    m_supply->setIsEnable(supplyLeft);
    m_wage->setVisible(!supplyLeft && Errand::instance()->isUnLock(static_cast<int>(kWageFeature)));
}

// Each call builds a new date strip, adds it to this node and returns it for the caller to place.
// Calling it twice leaves two strips.
eng::Node* OfficerNode::datePart() {
    const std::time_t now = UserData::instance()->getServerTime();
    std::tm local{};
    // Server time decides the moment, but the device's time zone decides the calendar day. tm
    // counts years from 1900 and months from 0, hence the additions below.
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    const int day = local.tm_mday;

    eng::Node* part = eng::Node::create();
    float x = 0;
    // Lays pieces in a row: each starts where the last one ended, with x carried between calls.
    // The order of the calls below is therefore the order on screen.
    auto place = [part, &x](eng::Node* piece) {
        piece->setAnchorPoint(eng::Point(0, 0.5f));
        piece->setPosition(eng::Point(x, 0));
        part->addChild(piece);
        x += piece->getContentSize().width;
    };
    auto digits = [&place](int number) {
        // One picture per digit, so 12 becomes officer_data_1.png followed by officer_data_2.png,
        // without leading zeros.
        for (char digit : std::to_string(number))
            place(
                RewardParts::frameSprite(KvString::format("officer_data_%d.png", digit - '0')->getCString()));
    };
    digits(month);
    place(RewardParts::label(guideText("guide_63"), 10, RewardParts::kPale, eng::Point(0, 0.5f)));
    digits(day);
    place(RewardParts::label(guideText("guide_64"), 10, RewardParts::kPale, eng::Point(0, 0.5f)));

    const Lunar lunar = Lunar::LuanrDate(year, month, day);
    m_lunarText = guideText("guide_62");
    // Month 0 marks a date that could not be converted; the line then keeps only its caption. A
    // leap month gets a prefix before its name.
    if (lunar.month != 0) {
        m_lunarText += std::string(lunar.leap ? "\xE9\x97\xB0" : "") + Lunar::getChinaMonth(lunar.month) +
                       guideText("guide_63") + Lunar::getChinaDay(lunar.day);
    } else {
        eng::logWarning("OfficerNode", "no lunar date for %d-%d-%d", year, month, day);
    }
    eng::LabelTTF* line = RewardParts::label(m_lunarText, 10, RewardParts::kPale, eng::Point(0, 0.5f));
    line->setPosition(eng::Point(0, -16));
    part->addChild(line);
    addChild(part);
    return part;
}

// Finds the task whose link was clicked. Other buttons match nothing and are ignored. It returns
// straight after the delegate call, so m_items is not read again should the delegate close the
// window.
void OfficerNode::onButtonClick(KvButton* button) {
    for (OfficerTaskItem* item : m_items) {
        if (item->getLink() != button) continue;
        if (m_delegate) m_delegate->onOfficerTaskSel(item);
        return;
    }
}

} // namespace Korvane
