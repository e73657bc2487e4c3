// The upgrade cost box.
#include "home/KvBuildUpdate.h"

#include "frame/KvDataHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvHomePanelParts.h"
#include "model/KvBuildAttriRes.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

// Shows an upgrade's cost as a heading line with up to two resource entries below it, at these x
// positions. init builds the two labels, and setAttriRes can then be called again for each
// building or level, replacing the entries and reusing the labels.
const float kSlotX[KvBuildUpdate::kSlots] = {20, 100};

} // namespace

KvBuildUpdate* KvBuildUpdate::create() {
    auto* box = new KvBuildUpdate();
    return eng::finishCreate(box, box->init());
}

// The entries are made with this box as owner, and what is held under that owner is released here.
KvBuildUpdate::~KvBuildUpdate() {
    KvRCManager::releaseResources(this, false);
}

bool KvBuildUpdate::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(180, 30));
    m_title = HomePanel::label("", 11, HomePanel::kTitleColor, eng::Point(0, 0));
    m_title->setPosition(0, 30);
    addChild(m_title);
    // Anchored at its right edge, so a longer time grows to the left, towards the title.
    m_time = HomePanel::label("", 11, HomePanel::kTextColor, eng::Point(1, 0));
    m_time->setPosition(180, 30);
    addChild(m_time);
    return true;
}

void KvBuildUpdate::setAttriRes(const KvBuildAttriRes* record) {
    // Taken by reference, so that clearing slot empties the array element and no pointer to a
    // removed entry remains.
    for (eng::Node*& slot : m_slots) {
        if (slot) slot->removeFromParentAndCleanup(true);
        slot = nullptr;
    }
    if (!record) {
        m_title->setString(commonText("upgrade_max"));
        m_time->setVisible(false);
        return;
    }
    m_title->setString(commonText("upgrade_need_res"));
    m_time->setString(
        HomePanel::pair(commonText("upgrade_need_time"), KvDataHelper::secToString(record->need_time)));
    m_time->setVisible(true);
    ResourceListModel* depot = ResourceListModel::instance();
    // Stops at the shorter of the two: three needed resources fill two slots, and one leaves the
    // second null. An unknown resource leaves its place empty, and the next entry keeps its own x.
    for (int i = 0; i < kSlots && i < static_cast<int>(record->need_res.size()); ++i) {
        const Build_Need_Res& need = record->need_res[i];
        const ResourceModel* resource = depot->getResourceModel(need.id);
        if (!resource) continue; // the slot stays hidden
        m_slots[i] = HomePanel::resourceEntry(this, *resource, need.amount, HomePanel::kTextColor);
        m_slots[i]->setPosition(kSlotX[i], 0);
        addChild(m_slots[i]);
    }
}

} // namespace Korvane
