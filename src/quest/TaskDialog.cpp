// Where the quest panels send the player for a target.
#include "quest/TaskDialog.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/ItemHelpers.h"
#include "model/ItemInfo.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "quest/RewardParts.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace Korvane {

// Turns a quest into the texts of a dialog and its target into a move to the place where it is
// done. A derived panel calls initDialog() for the frame, then buildBody() for the fixed parts,
// then fillBody() whenever the quest changes, since each step uses nodes made by the one before.
// For a move, gotoPanel() asks currentPlace() where the player is, lets goFor() choose, and calls
// the matching entry of the moves registry. When the way leads through a scene change, m_go and
// m_goList keep the target so that it can be taken up again with goCurrent().
TaskDialog::Moves& TaskDialog::moves() {
    static Moves registry("Quest dialog moves");
    return registry;
}

TaskDialog::Place TaskDialog::currentPlace() {
    Errand::Checks& checks = Errand::checks();
    // A check that nobody installed counts as no, because contains() is asked before the call.
    // Home is asked first and wins if both would say yes.
    if (checks.contains(Errand::kHomeRuns) && checks.call(Errand::kHomeRuns)) return Place::Home;
    if (checks.contains(Errand::kCampaignRuns) && checks.call(Errand::kCampaignRuns)) return Place::Campaign;
    return Place::Elsewhere;
}

// A pure lookup without side effects; gotoPanel() carries out the result. RememberLeave is
// returned only for Home or Campaign, which gotoPanel() relies on when it picks the scene to
// leave.
TaskDialog::Go TaskDialog::goFor(int t, int a, Place place) {
    using K = Go::Kind;
    const bool home = place == Place::Home;
    const bool campaign = place == Place::Campaign;
    const Go leave{K::RememberLeave};
    switch (t) {
    case 1:
    case 2:
        // The target's first parameter becomes the tab: {1, 4} at home opens page 3 on tab 4.
        if (home) return {K::HomeGoto, 3, a};
        return {K::RememberGoto, 1};
    case 3:
        // An empty Go has the kind Nothing, so the dialog only closes and the player stays in the
        // home city.
        if (home) return {};
        if (campaign) return leave;
        return {K::Goto, 1};
    case 7:
    case 8:
        if (home) return leave;
        if (campaign) return {};
        return {K::WarStage};
    case 9:
    case 23:
    case 32:
    case 33:
    case 34:
    case 43:
        if (home) return leave;
        // Type 9 gives 20 and 43 gives 21; types 23, 32, 33 and 34 share 19. Only the home city
        // has to be left first, so from a campaign this goes straight on.
        return {K::Goto, t == 9 ? 20 : t == 43 ? 21 : 19};
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
    case 45:
        if (home || campaign) return leave;
        // Types 20, 21 and 22 give 12, 13 and 14, while 10, 11 and 45 share 11.
        return {K::Goto, t == 20 ? 12 : t == 21 ? 13 : t == 22 ? 14 : 11};
    case 16:
        if (home) return leave;
        return {K::Goto, 16};
    case 19:
    case 26:
        // Type 26 opens page 1 and type 19 page 2, both on tab 0.
        if (home) return {K::HomeGoto, t == 26 ? 1 : 2, 0};
        return {K::RememberGoto, 1};
    case 24:
    case 25:
    case 29:
    case 30:
    case 31:
    case 42:
        if (home) return leave;
        // Types 25, 29, 30 and 31 give 7, 6, 8 and 9, while 24 and 42 share 5.
        return {K::Goto, t == 25 ? 7 : t == 29 ? 6 : t == 30 ? 8 : t == 31 ? 9 : 5};
    case 35:
    case 36:
        if (home) return leave;
        return {K::Goto, 3};
    case 38:
        if (home) return leave;
        return {K::Goto, 17};
    case 39:
        if (home) return leave;
        return {K::Goto, 15};
    case 40:
    case 41:
        if (home || campaign) return leave;
        return {K::Goto, 18};
    default:
        if (home) return {};
        return {K::Goto, 1};
    }
}

// Each of the three numbers is limited on its own. A target in chapter 5, stage 52, difficulty 2
// for a player at chapter 3, stage 31, difficulty 1 gives {3, 31, 1}. For a stage not in the list,
// chapter and difficulty start from 0 and only the stage id carries over, still limited.
std::vector<int> TaskDialog::clampedStage(int stageId) {
    StageModelList* stages = StageModelList::instance();
    const UserData* user = UserData::instance();
    int chapter = 0, era = 0, difficulty = 0;
    if (StageModel* stage = stages->getStageByID(stageId)) {
        if (stage->res) chapter = stage->res->c_id;
        stages->getEraAndDiff(chapter, era, difficulty);
    } else {
        eng::logWarning("TaskDialog", "stage %d of a quest target is not in the stage list", stageId);
    }
    chapter = std::min(chapter, user->getCurChapterId());
    difficulty = std::min(difficulty, static_cast<int>(user->getCurChapterDif()));
    stageId = std::min(stageId, user->getCurStageId());
    return {chapter, stageId, difficulty};
}

namespace {

const char* guideText(const char* key) {
    return KvTextManage::instance()->get("guide_CN.json", key);
}

void eraseAll(std::string& text, const std::string& part) {
    // The search restarts from the beginning after each cut, so a mark formed when the text closes
    // up is removed as well. The part must not be empty, since an empty text is found every time
    // and the loop would not end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

} // namespace

std::string TaskDialog::titleOf(const MainErrandInfo& row) {
    if (row.type == 1) return std::string(guideText("guide_220")) + row.name;
    if (row.type == 2) return std::string(guideText("guide_219")) + row.name;
    return row.name;
}

std::string TaskDialog::descriptionOf(const MainErrandInfo& row) {
    std::string text = row.desc;
    for (const char* part : {"<![CDATA[", "]]>", "<br/>", "<br>"})
        eraseAll(text, part);
    return text;
}

std::string TaskDialog::targetLines(const TaskItemModel& model, bool& allDone) {
    // Starts true and is cleared by the first unfinished target, so a quest without targets counts
    // as done.
    allDone = true;
    std::string lines;
    const std::vector<std::vector<int>> targets = model.info.target();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Targets and completion entries are matched by index. A target beyond the end of the
        // completion list is described with progress 0.
        const bool known = i < model.completion.size();
        const bool done = known && model.completion[i].done;
        if (!done) allDone = false;
        std::string line =
            GuideConfig::instance()->getTargetDescribe(targets[i], known ? model.completion[i].progress : 0);
        if (done) line += guideText("guide_210");
        // Tests the index, not whether the text is empty, so a target with an empty description
        // still keeps its own line.
        if (i) lines += "\n";
        lines += line;
    }
    return lines;
}

std::string TaskDialog::rewardText(const MainErrandInfo& row) {
    std::string text;
    for (const std::vector<int>& item : row.reward()) {
        // The length check comes first because the elements are read right after it; a short entry
        // is dropped silently.
        if (item.size() < 3 || item[0] == 12 || item[0] == 14) continue;
        ItemInfo reward;
        reward.type = item[0];
        reward.id = item[1];
        reward.num = item[2];
        if (!text.empty()) text += ",";
        // The name comes before the count here, the reverse of gainLines(): two rewards read like
        // "A100,B50".
        text += getItemName(reward) + std::to_string(item[2]);
    }
    return text;
}

namespace {

constexpr const char* kBackground = "task_background.png";
constexpr float kSampleBackgroundWidth = 320;
constexpr float kSampleBackgroundHeight = 96;
constexpr float kFrameCentreY = 57.2f;
constexpr float kTextsTop = 0;
constexpr float kTargetY = 44;

// One picture serves all three button states. Without it a common text button is made instead, and
// the result can still be null, which buildBody() checks.
KvButton* taskButton(const char* frame, const char* fallbackKey) {
    KvButton* button = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
    return button ? button
                  : KvButton::getCommonButtonV2(RewardParts::common(fallbackKey), 1, "com_click.wav");
}

eng::LabelTTF* textLabel(const std::string& text, const eng::Color3B& color, float wrapWidth) {
    // Anchored at the upper left, so the heights computed in fillBody() are the tops of the texts.
    eng::LabelTTF* label = RewardParts::label(text, 10, color, eng::Point(0, 1));
    label->setHorizontalAlignment(eng::TextHAlignment::Left);
    // A height of 0 lets the label grow with its wrapped lines; with no width given the text
    // breaks only at its own line breaks.
    if (wrapWidth > 0) label->setDimensions(eng::Size(wrapWidth, 0));
    return label;
}

} // namespace

TaskDialog::TaskDialog() {
    KvRCManager::cacheResource(this, "task.pvr.ccz", "task.plist", nullptr);
}

TaskDialog::~TaskDialog() {
    // The scroll view may outlive the dialog if something else still holds it, so it must not keep
    // a pointer back.
    if (m_scroll) m_scroll->m_delegate = nullptr;
    KvRCManager::releaseResources(this, false);
}

bool TaskDialog::initDialog() {
    eng::Size picture(kSampleBackgroundWidth, kSampleBackgroundHeight);
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(kBackground))
        picture = frame->getOriginalSize();
    else
        eng::logWarning("TaskDialog", "no %s: the dialog takes the sample size", kBackground);
    // The sample picture of 320 by 96 gives a dialog of 320 by 115.2, for which init() below is
    // asked for 311 by 106.2.
    const eng::Size size(picture.width, picture.height * 1.2f);
    // The body is drawn 9 points larger than the size it is asked for.
    if (!KvPanelV2::init(eng::Size(size.width - 9, size.height - 9), kBackground, true)) return false;
    m_frame->setPosition(eng::Director::instance()->getWinSize().width / 2, kFrameCentreY);
    return true;
}

void TaskDialog::afterShowCall() {
    KvPanelV2::afterShowCall();
    if (!m_dimCover) return;
    // The cover is placed in the frame's coordinates, and the frame sits low in the window. The
    // window's centre is therefore converted to world space and from there into the frame's space.
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_dimCover->setPosition(
        m_frame->convertToNodeSpace(convertToWorldSpace(eng::Point(win.width / 2, win.height / 2))));
}

bool TaskDialog::buildBody() {
    const eng::Size size = m_content->getContentSize();
    m_titleLabel = RewardParts::label("", 12, RewardParts::kYellow, eng::Point(0.5f, 0.5f));
    m_titleLabel->setPosition(eng::Point(size.width / 2, 112));
    m_content->addChild(m_titleLabel);
    m_clip = KvClipLayer::create();
    // The clip layer is 28 lower than the content and raised by 4, which leaves 24 free at the top
    // for the title.
    m_clip->setContentSize(eng::Size(size.width, size.height - 28));
    m_clip->setPosition(eng::Point(0, 4));
    m_content->addChild(m_clip);
    m_downArrow = RewardParts::frameSprite("ui_arrow_one.png");
    m_downArrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_downArrow->setPosition(eng::Point(size.width / 2, 0));
    m_downArrow->setVisible(false);
    m_content->addChild(m_downArrow, 1);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_downArrow, 3);
    m_hint = RewardParts::frameSprite("task_instructions.png");
    m_hint->setPosition(eng::Point(255.2f, 14.4f));
    m_hint->setVisible(false);
    m_content->addChild(m_hint, 10000);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloatY(m_hint, 3);
    m_goButton = taskButton("task_for.png", "task_go");
    m_claimButton = taskButton("task_award.png", "task_reward");
    // Both buttons share one spot and start hidden; showButtons() decides which is seen. The null
    // check comes before any use, so a failure leaves the body partly built and the caller has to
    // give up on false.
    for (KvButton* b : {m_goButton, m_claimButton}) {
        if (!b) return false;
        b->m_delegate = this;
        b->setPosition(eng::Point(283.2f, 18.4f));
        b->setVisible(false);
        m_content->addChild(b);
    }
    return true;
}

// The text members are set before any node is touched, so the getters and the returned value hold
// even when buildBody() has not run or the scroll view fails.
bool TaskDialog::fillBody(const TaskItemModel* model) {
    TaskItemModel none;
    const TaskItemModel& shown = model ? *model : none;
    m_titleText = model ? titleOf(shown.info) : std::string();
    m_descText = descriptionOf(shown.info);
    bool allDone = false;
    m_targetText = targetLines(shown, allDone);
    m_rewardText = rewardText(shown.info);
    if (m_titleLabel) m_titleLabel->setString(m_titleText);
    if (!m_clip) return allDone;

    if (m_scroll) {
        // The old view is detached from the dialog before it goes, so its removal cannot report a
        // scroll. The pointer is cleared as well, because the return below on a failed creation
        // would otherwise leave it pointing at a removed view.
        m_scroll->m_delegate = nullptr;
        m_scroll->removeFromParentAndCleanup(true);
        m_scroll = nullptr;
    }
    const eng::Size clip = m_clip->getContentSize();
    auto* scroll = new KvScrollLayer();
    if (!eng::finishCreate(scroll, scroll->initWithFrameSize(clip))) return allDone;
    m_scroll = scroll;
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);

    // Laid out from the top of the texts down.
    eng::LabelTTF* desc = textLabel(m_descText, RewardParts::kPale, 280);
    eng::LabelTTF* targetCaption = textLabel(guideText("guide_47"), RewardParts::kYellow, 0);
    eng::LabelTTF* targets = textLabel(m_targetText, RewardParts::kPale, 0);
    eng::LabelTTF* rewardCaption = textLabel(guideText("guide_48"), RewardParts::kYellow, 0);
    eng::LabelTTF* rewards = textLabel(m_rewardText, RewardParts::kPale, 180);
    const float targetsHeight = targets->getContentSize().height;
    // Targets 60.5 high and rewards 12.5 high give 104 after the first cast, then 126.5 with the
    // gap of 10, cut to 126.
    const float height = static_cast<float>(
        static_cast<int>(static_cast<int>(targetsHeight + kTargetY) + 10 + rewards->getContentSize().height));
    // Never lower than the clip layer: heights count upwards from the bottom, so a shorter content
    // would not reach the top of the visible area.
    m_scroll->setContentSize(eng::Size(clip.width, std::max(height, clip.height)));
    const float top = m_scroll->getContentSize().height;
    desc->setPosition(eng::Point(40, top - kTextsTop));
    targetCaption->setPosition(eng::Point(40, top - kTargetY));
    targets->setPosition(eng::Point(40 + targetCaption->getContentSize().width + 2, top - kTargetY));
    // The rewards start 10 below the last target line, so they move down as targets are added,
    // while the target block keeps its fixed distance of 44 from the top.
    const float rewardY = top - kTargetY - targetsHeight - 10;
    rewardCaption->setPosition(eng::Point(40, rewardY));
    rewards->setPosition(eng::Point(40 + rewardCaption->getContentSize().width + 2, rewardY));
    for (eng::Node* label : {static_cast<eng::Node*>(desc), static_cast<eng::Node*>(targetCaption),
                             static_cast<eng::Node*>(targets), static_cast<eng::Node*>(rewardCaption),
                             static_cast<eng::Node*>(rewards)})
        m_scroll->addChild(label);
    m_scroll->scrollToTop();
    return allDone;
}

void TaskDialog::showButtons(bool go, bool claim) {
    if (m_goButton) m_goButton->setVisible(go);
    if (m_claimButton) m_claimButton->setVisible(claim);
    if (m_hint) m_hint->setVisible(go || claim);
}

void TaskDialog::onScrollY(float offset) {
    if (m_downArrow) m_downArrow->setVisible(offset != 0);
}

// An empty list only clears the flag and leaves the dialog open, whereas gotoPanel() would close
// it.
void TaskDialog::goCurrent(const std::vector<int>& goList) {
    m_go = false;
    m_goList = goList;
    if (!m_goList.empty()) gotoPanel(m_goList);
}

void TaskDialog::gotoPanel(const std::vector<int>& target) {
    // goCurrent() passes m_goList itself, which is cleared further down, so the target is copied
    // before that happens.
    const std::vector<int> kept = target;
    if (kept.empty()) {
        onClose();
        return;
    }
    const Place place = currentPlace();
    // A target without a parameter reads it as 0: {1} at home opens page 3 on tab 0.
    const Go go = goFor(kept[0], kept.size() > 1 ? kept[1] : 0, place);
    // Kept before moving: the move may close this dialog through a scene change.
    if (go.kind == Go::Kind::RememberGoto || go.kind == Go::Kind::RememberLeave) {
        m_goList = kept;
        m_go = true;
    } else {
        // Moves that need no return drop an earlier target, so isGo() does not report a trip that
        // is already over.
        m_go = false;
        m_goList.clear();
    }
    // The dialog stays alive until it has closed, whatever the move releases.
    retain();
    switch (go.kind) {
    case Go::Kind::Nothing:
        break;
    case Go::Kind::Goto:
    case Go::Kind::RememberGoto:
        moves().call(kGoto, {go.code});
        break;
    case Go::Kind::RememberLeave:
        // Any place other than Home can only be Campaign here, because goFor() returns this kind
        // for no other.
        moves().call(place == Place::Home ? kLeaveHome : kLeaveCampaign, {});
        break;
    case Go::Kind::HomeGoto:
        moves().call(kHomeGoto, {go.code, go.tab});
        break;
    case Go::Kind::WarStage:
        moves().call(kWarStage, clampedStage(kept.size() > 1 ? kept[1] : 0));
        break;
    }
    onClose();
    // Must stay the last statement: it gives back the reference taken above, and the dialog may be
    // destroyed by it.
    release();
}

} // namespace Korvane
