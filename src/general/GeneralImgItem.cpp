/*
 * Keeps the button and the level label made once in init and swaps the picture whenever setRes is
 * given a general. The level can also be changed alone through resetLV. With a null general the
 * old picture goes and the level text stays as it was.
 */
#include "general/GeneralImgItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralImgItem* GeneralImgItem::create() {
    auto* item = new GeneralImgItem();
    return eng::finishCreate(item, item->init());
}

GeneralImgItem::~GeneralImgItem() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralImgItem::init() {
    if (!eng::Node::init()) return false;
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(80, 59));
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    m_level =
        GeneralUi::label(this, "", 8, eng::Color3B::WHITE, eng::Point(0.5f, 0.5f), eng::Point(10, -8), 10);
    return m_level != nullptr;
}

void GeneralImgItem::setRes(GeneralModel* general) {
    m_general = general;
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = nullptr;
    if (!general) return;
    const std::string pic = general->info().pic_1();
    // Pictures are cached under this item as key and let go in the destructor, so those of earlier
    // generals stay held until the item dies.
    KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
    m_picture = GeneralUi::sprite(this, pic.c_str(), eng::Point(0, 1), eng::Point(0, 0), 0);
    resetLV(general->lv);
}

// Needs a successful init, which makes the label written here.
void GeneralImgItem::resetLV(int level) {
    m_level->setString("Lv." + std::to_string(level));
}

} // namespace Korvane
