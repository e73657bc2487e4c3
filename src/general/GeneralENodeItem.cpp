/*
 * Draws a general's figure, profession icon and level into one node, with the figure at the back.
 */
#include "general/GeneralENodeItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralENodeItem* GeneralENodeItem::create() {
    auto* item = new GeneralENodeItem();
    return eng::finishCreate(item, item->init());
}

GeneralENodeItem::~GeneralENodeItem() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralENodeItem::init() {
    return eng::Node::init();
}

// Expects one call per item, since it adds new children without removing earlier ones; the
// equipment page creates a fresh item for each general.
void GeneralENodeItem::setRes(GeneralModel* general) {
    if (!general) return;
    const GeneralInfo info = general->info();
    const std::string figure = info.pic_2();
    // Cached with this item as the owner, the same key the destructor releases.
    KvRCManager::cacheResource(this, figure.c_str(), nullptr, nullptr);
    m_portrait = GeneralUi::sprite(this, figure.c_str(), eng::Point(0, 1), eng::Point(0, 0), 0);
    const std::string icon = GeneralUi::professionIcon(info.profession);
    m_profession = GeneralUi::sprite(this, icon.c_str(), eng::Point(0, 1), eng::Point(2, -2), 1);
    m_level = GeneralUi::label(this, GeneralUi::levelText(general->lv), 10, eng::Color3B::WHITE,
                               eng::Point(0, 1), eng::Point(20, -4), 2);
}

} // namespace Korvane
