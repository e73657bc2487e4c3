/*
 * Shows one resource cost in a small box. The labels are made in init and rewritten by setGoods,
 * while the picture node is replaced for each new resource. Pictures cached under this item are
 * released in the destructor.
 */
#include "general/KvTrainGoodsItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "ui/KvSprite.h"

namespace Korvane {

KvTrainGoodsItem* KvTrainGoodsItem::create() {
    auto* node = new KvTrainGoodsItem();
    return eng::finishCreate(node, node->init());
}

KvTrainGoodsItem::~KvTrainGoodsItem() {
    KvRCManager::releaseResources(this, false);
}

bool KvTrainGoodsItem::init() {
    if (!eng::Node::init()) return false;
    KvSprite* box = GeneralUi::sprite(this, "legion_train_box.png", eng::Point(0, 0), eng::Point(0, 0));
    // KvTrainGoods spaces its grid by this size, so a fixed one stands in when the box picture is
    // missing.
    setContentSize(box ? box->getContentSize() : eng::Size(80, 35));
    m_picture = GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(12.5f, 17.5f), 1);
    // Hidden until setGoods puts a real resource picture in its place.
    if (m_picture) m_picture->setVisible(false);
    m_name = GeneralUi::label(this, "", 9, GeneralUi::kCaption, eng::Point(0.5f, 0), eng::Point(45, 13), 1);
    m_amount = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 0), eng::Point(45, 1), 1);
    return m_name && m_amount;
}

void KvTrainGoodsItem::setGoods(int resourceId, int amount) {
    ResourceModel* resource =
        resourceId != 0 ? ResourceListModel::instance()->getResourceModel(resourceId) : nullptr;
    if (!resource) {
        if (m_picture) m_picture->setVisible(false);
        m_name->setString("");
        m_amount->setString("");
        setVisible(false);
        return;
    }
    // Held in a local string because both calls below use its c_str().
    const std::string picture = resource->info.getPic60_60();
    KvRCManager::cacheResource(this, picture.c_str(), nullptr, nullptr);
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = GeneralUi::sprite(this, picture.c_str(), eng::Point(0.5f, 0.5f), eng::Point(12.5f, 17.5f), 1);
    // Brings a picture 60 wide down to 25.
    if (m_picture) m_picture->setScale(25.0f / 60);
    m_name->setString(resource->name());
    m_amount->setString(std::to_string(amount));
    // Undoes the hiding done by an earlier call with id 0 or an unknown resource.
    setVisible(true);
}

} // namespace Korvane
