// The records of the tutorial script "guide_data_ver_tor.xml": a guide and its steps, each with its
// tip, buttons, hand, pop, home view centre and logic. Plain values; guide id 0 means the script
// lacks the guide, step id 0 means no step.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace Korvane {

struct tipData {
    // -1: no tip.
    int id = -1;
    std::string content;
    int side = 0;
    std::string npcname;
};

struct btnData {
    int id = 0;
    int dialogId = 0;
    // The script's "disabele".
    int disable = 0;
    int buildId = 0;
};

struct handData {
    int show = 0;
    int offX = 0;
    int offY = 0;
    int btnId = 0;
};

struct popData {
    int id = 0;
    std::string content;
    int offX = 0;
    int offY = 0;
    int btnId = 0;
};

struct stepData {
    // Logic type of a task step, whose end the quest panel takes over.
    static constexpr int kTaskLogic = 7;
    static constexpr int kWarLogic = 17;
    // A step target that never counts as complete.
    static constexpr int kNeverComplete = 100;

    int id = 0;
    // 1 hub and other scenes, 2 home city, 3 campaign map, 4 elite stages; 0 any.
    int stage = 0;
    int target = 0;
    bool lockScreen = true;
    tipData tip;
    std::vector<btnData> btns;
    int animId = 0;
    handData hand;
    popData pop;
    bool homeViewCenter = false;
    eng::Point homeViewPoint;
    int logicType = 0;
    int logicTarget = 0;
    eng::Point logicPoint;
};

struct GuideData {
    int id = 0;
    std::vector<stepData> steps;
};

} // namespace Korvane
