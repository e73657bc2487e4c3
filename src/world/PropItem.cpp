// One war-prop grid.
#include "world/PropItem.h"

#include "frame/KvRCManager.h"
#include "ui/KvButton.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/FinishCreate.h"
#include "engine/Sprite.h"

namespace Korvane {

namespace {
// Draws one grid as layered children of a single node: the button at the back, the prop picture at
// order 1 and the two markers at 10. The visibility of the markers is itself the selected and
// locked state, so there is no second flag to keep in step. init has to succeed before setRes,
// which swaps the picture and then applies the used colour.
const eng::Color3B kUsedGrey(166, 166, 166);
}

PropItem* PropItem::create() {
    auto* item = new PropItem();
    return eng::finishCreate(item, item->init());
}

PropItem::~PropItem() {
    KvRCManager::releaseResources(this, false);
}

bool PropItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("com_op_talent_2.png", "com_op_talent_2.png", "com_op_talent_2.png",
                                          "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 0));
    m_button->setPosition(0, 0);
    addChild(m_button);
    const eng::Size size = m_button->getContentSize();
    const eng::Point centre(size.width / 2, size.height / 2);
    m_selection = WorldArt::sprite("wars_city_nowuse.png");
    m_empty = WorldArt::sprite("wars_city_open.png");
    for (eng::Sprite* marker : {m_selection, m_empty}) {
        marker->setPosition(centre);
        addChild(marker, 10);
    }
    setSelected(false);
    setLocked(true);
    return true;
}

void PropItem::setRes(const PropData& data) {
    m_data = data;
    // The pointer is cleared along with the old picture, so that setUsed on an empty grid finds
    // nothing to colour.
    if (m_picture) {
        m_picture->removeFromParentAndCleanup(true);
        m_picture = nullptr;
    }
    setLocked(data.id == 0);
    if (isLocked()) return;
    const CountryPropInfo info = propInfo();
    // Cached with this item as the owner, the same key by which the destructor releases it.
    if (!info.icon.empty()) KvRCManager::cacheResource(this, info.icon.c_str(), nullptr, nullptr);
    m_picture = WorldArt::sprite(info.icon);
    const eng::Size size = m_button->getContentSize();
    m_picture->setPosition(size.width / 2, size.height / 2);
    m_picture->setScale(1.0f);
    addChild(m_picture, 1);
    // The untouched colour is kept before setUsed may turn the picture grey; setUsed(false)
    // restores it from here.
    m_pictureColor = m_picture->getColor();
    setUsed(data.used);
}

void PropItem::setUsed(bool used) {
    m_data.used = used;
    m_used = used;
    if (m_picture) m_picture->setColor(used ? kUsedGrey : m_pictureColor);
}

void PropItem::setSelected(bool selected) {
    m_selection->setVisible(selected);
}

void PropItem::setLocked(bool locked) {
    m_empty->setVisible(locked);
}

bool PropItem::isSelected() const {
    return m_selection->isVisible();
}

bool PropItem::isLocked() const {
    return m_empty->isVisible();
}

CountryPropInfo PropItem::propInfo() const {
    // The lookup takes a 16-bit id, so ids have to stay within 65535; 65536 would look up 0.
    return WorldConfig::instance()->getPropInfo(static_cast<std::uint16_t>(m_data.id));
}

} // namespace Korvane
