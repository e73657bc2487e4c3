// Where the quest panels send the player for a target.
#include "quest/TaskDialog.h"

#include "frame/KvTextManage.h"
#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/ItemHelpers.h"
#include "model/ItemInfo.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"
#include "model/StageModelList.h"
#include "model/UserData.h"

#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

TaskDialog::Moves& TaskDialog::moves() {
    static Moves registry("Quest dialog moves");
    return registry;
}

TaskDialog::Place TaskDialog::currentPlace() {
    Errand::Checks& checks = Errand::checks();
    if (checks.contains(Errand::kHomeRuns) && checks.call(Errand::kHomeRuns)) return Place::Home;
    if (checks.contains(Errand::kCampaignRuns) && checks.call(Errand::kCampaignRuns)) return Place::Campaign;
    return Place::Elsewhere;
}

TaskDialog::Go TaskDialog::goFor(int t, int a, Place place) {
    using K = Go::Kind;
    const bool home = place == Place::Home;
    const bool campaign = place == Place::Campaign;
    const Go leave{K::RememberLeave};
    switch (t) {
    case 1:
    case 2:
        if (home) return {K::HomeGoto, 3, a};
        return {K::RememberGoto, 1};
    case 3:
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
        return {K::Goto, t == 9 ? 20 : t == 43 ? 21 : 19};
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
    case 45:
        if (home || campaign) return leave;
        return {K::Goto, t == 20 ? 12 : t == 21 ? 13 : t == 22 ? 14 : 11};
    case 16:
        if (home) return leave;
        return {K::Goto, 16};
    case 19:
    case 26:
        if (home) return {K::HomeGoto, t == 26 ? 1 : 2, 0};
        return {K::RememberGoto, 1};
    case 24:
    case 25:
    case 29:
    case 30:
    case 31:
    case 42:
        if (home) return leave;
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
    allDone = true;
    std::string lines;
    const std::vector<std::vector<int>> targets = model.info.target();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const bool known = i < model.completion.size();
        const bool done = known && model.completion[i].done;
        if (!done) allDone = false;
        std::string line =
            GuideConfig::instance()->getTargetDescribe(targets[i], known ? model.completion[i].progress : 0);
        if (done) line += guideText("guide_210");
        if (i) lines += "\n";
        lines += line;
    }
    return lines;
}

std::string TaskDialog::rewardText(const MainErrandInfo& row) {
    std::string text;
    for (const std::vector<int>& item : row.reward()) {
        if (item.size() < 3 || item[0] == 12 || item[0] == 14) continue;
        ItemInfo reward;
        reward.type = item[0];
        reward.id = item[1];
        reward.num = item[2];
        if (!text.empty()) text += ",";
        text += getItemName(reward) + std::to_string(item[2]);
    }
    return text;
}

void TaskDialog::goCurrent(const std::vector<int>& goList) {
    m_go = false;
    m_goList = goList;
    if (!m_goList.empty()) gotoPanel(m_goList);
}

void TaskDialog::gotoPanel(const std::vector<int>& target) {
    const std::vector<int> kept = target;
    if (kept.empty()) {
        onClose();
        return;
    }
    const Place place = currentPlace();
    const Go go = goFor(kept[0], kept.size() > 1 ? kept[1] : 0, place);
    // Kept before moving: the move may close this dialog through a scene change.
    if (go.kind == Go::Kind::RememberGoto || go.kind == Go::Kind::RememberLeave) {
        m_goList = kept;
        m_go = true;
    } else {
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
    release();
}

} // namespace Korvane
