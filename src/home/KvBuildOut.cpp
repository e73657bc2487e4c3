// One level's yield box.
#include "home/KvBuildOut.h"

#include "frame/KvDataHelper.h"
#include "frame/KvTextManage.h"
#include "home/KvHomePanelParts.h"
#include "model/KvBuildAttriRes.h"
#include "model/UserData.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <climits>
#include <cmath>
#include <string>

namespace Korvane {

// Shows what a building yields at one level, as a caption above one storage line or four
// production lines. The mode given at creation fixes the number of lines, and setAttriRes may then
// be called repeatedly to fill them from a level record.
KvBuildOut* KvBuildOut::create(int caption, int mode) {
    auto* box = new KvBuildOut();
    return eng::finishCreate(box, box->init(caption, mode));
}

bool KvBuildOut::init(int caption, int mode) {
    if (!eng::Node::init()) return false;
    m_mode = mode;
    const bool product = mode == kProductMode;
    const float height = product ? 60 : 30;
    setContentSize(eng::Size(120, height));
    const std::string key = "level_" + std::to_string(caption);
    m_caption = HomePanel::label(commonText(key.c_str()), 11, HomePanel::kTextColor, eng::Point(0, 1));
    m_caption->setPosition(0, height);
    addChild(m_caption);
    const int lines = product ? 4 : 1;
    for (int i = 0; i < lines; ++i) {
        eng::LabelTTF* line = HomePanel::label("", 11, HomePanel::kTextColor, eng::Point(0, 1));
        // The caption takes the top 15, so the lines start below it: a height of 60 puts them at
        // 45, 30, 15 and 0.
        line->setPosition(0, height - 15 * (i + 1));
        addChild(line);
        m_lines.push_back(line);
    }
    return true;
}

// Time to reach the full amount: out4 / out3 steps of out2 seconds each, times the multiplier.
// With 250, 100, 30 and 2 this is 2.5 * 30 * 2 = 150; dividing as double keeps the half step.
long long KvBuildOut::fillSeconds(const KvBuildAttriRes& record, int buildOut) {
    if (record.out2 == 0 || record.out3 == 0) return 0;
    const double seconds = static_cast<double>(record.out4) / record.out3 * record.out2 * buildOut;
    if (!(seconds > 0)) return 0;
    // Capped because setAttriRes casts the result to int.
    return seconds >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<long long>(seconds);
}

// A null record blanks the lines, so no values of an earlier level remain.
void KvBuildOut::setAttriRes(const KvBuildAttriRes* record) {
    if (!record) {
        for (eng::LabelTTF* line : m_lines)
            line->setString("");
        return;
    }
    if (m_mode != kProductMode) {
        m_lines[0]->setString(HomePanel::pair(commonText("store_size"), std::to_string(record->out1), ":"));
        return;
    }
    const int buildOut = UserData::instance()->getVIPInfo(-1).build_out;
    // Widened before multiplying so that a large amount does not overflow an int.
    const long long amount = static_cast<long long>(record->out4) * buildOut;
    m_lines[0]->setString(HomePanel::pair(commonText("out_value"), std::to_string(amount)));
    const long long seconds = fillSeconds(*record, buildOut);
    m_lines[1]->setString(
        HomePanel::pair(commonText("out_time"), KvDataHelper::secToString(static_cast<int>(seconds))));
    m_lines[2]->setString(HomePanel::fillNumber(commonText("out_efficiency"), record->out3));
    m_lines[3]->setString(HomePanel::pair(commonText("need_people"), std::to_string(record->need_people)));
}

} // namespace Korvane
