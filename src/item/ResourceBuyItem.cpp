/*
 * Puts a count between two arrow buttons on a resource row. The arrows report to the row itself,
 * which changes m_count and redraws the label, while the button under the whole row stays free for
 * the list to listen to.
 */
#include "item/ResourceBuyItem.h"

#include "frame/KvTextFormat.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

ResourceBuyItem* ResourceBuyItem::create() {
    auto* item = new ResourceBuyItem();
    return eng::finishCreate(item, item->init());
}

bool ResourceBuyItem::init() {
    if (!ResourceItem::init()) return false;
    m_less = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_more = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (!m_less || !m_more) return false;
    m_less->m_delegate = this;
    m_more->m_delegate = this;
    // One picture serves both arrows: the right one is drawn mirrored.
    m_more->setScaleX(-1);
    // The arrows and the count are added at order 2, above the base row's button, which fills the
    // row and would otherwise cover them.
    m_less->setPosition(110, kHeight / 2);
    m_more->setPosition(150, kHeight / 2);
    addChild(m_less, 2);
    addChild(m_more, 2);
    m_countLabel = eng::LabelTTF::create("", "Arial", 10);
    m_countLabel->setPosition(130, kHeight / 2);
    addChild(m_countLabel, 2);
    showCount();
    return true;
}

void ResourceBuyItem::showCount() {
    m_countLabel->setString(kvFormatInts("%d", {m_count}));
}

// Pressing m_less at 0 leaves 0; a button that is neither arrow returns before the redraw.
void ResourceBuyItem::onButtonClick(KvButton* button) {
    if (button == m_less) {
        if (m_count > 0) --m_count;
    } else if (button == m_more) {
        ++m_count;
    } else {
        return;
    }
    showCount();
}

} // namespace Korvane
