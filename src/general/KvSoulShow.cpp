/*
 * Shows one soldier type's souls over its background picture, with a fixed table of level and
 * bonus labels. init makes the background and the labels; setRes then changes the picture, grows a
 * pool of reusable items to fit the group, and fills items and labels from the souls the soldier
 * model returns. A press on an item's button comes back to onButtonClick, which finds the item and
 * opens a single shared tip beside it.
 */
#include "general/KvSoulShow.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvSoulItem.h"
#include "general/KvSoulTip.h"
#include "general/SoulGroup.h"
#include "model/KvSoulInfo.h"
#include "model/SoldierModelList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// Soul index -> the y of its row and the x of its name, level and bonus labels.
struct Row {
    float y, name, level, bonus;
};
// Indexed by soul index, not by height on the picture: soul 4 has the top row at y 185, while
// souls 0 and 1 share the row at 155.
const Row kRows[KvSoulShow::kSouls] = {
    {155, 21, 43, 74}, {155, 107, 129, 165}, {140, 107, 129, 165}, {140, 21, 43, 74},
    {185, 21, 43, 74}, {170, 21, 43, 74},    {170, 107, 129, 165},
};

} // namespace

KvSoulShow* KvSoulShow::create() {
    auto* node = new KvSoulShow();
    return eng::finishCreate(node, node->init());
}

KvSoulShow::~KvSoulShow() {
    // Balances the retain made when the first press created the tip.
    if (m_tip) m_tip->release();
    KvRCManager::releaseResources(this, false);
}

void KvSoulShow::showBackground(const std::string& name) {
    // Returns early only if the picture really exists, so a name whose sprite could not be made is
    // tried again on the next call.
    if (name == m_backgroundName && m_background) return;
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_backgroundName = name;
    KvRCManager::cacheResource(this, name.c_str(), nullptr, nullptr);
    m_background = GeneralUi::sprite(this, name.c_str(), eng::Point(0.5f, 0.5f), eng::Point(0, 0), -1);
    if (!m_background) return;
    // Only the first picture sets the size. Later ones are centred in it, so the labels and soul
    // points keep their places when the type changes.
    if (getContentSize().width <= 0) setContentSize(m_background->getContentSize());
    m_background->setPosition(eng::Point(getContentSize().width / 2, getContentSize().height / 2));
}

bool KvSoulShow::init() {
    if (!eng::Node::init()) return false;
    showBackground("legion_soul_1.jpg");
    // Gives the node a size even without a background picture, as its anchor and later centring
    // depend on one.
    if (getContentSize().width <= 0) setContentSize(eng::Size(230, 230));
    for (int i = 0; i < kSouls; ++i) {
        const Row& r = kRows[i];
        const std::string key = "attri_" + std::to_string(i);
        GeneralUi::label(this, commonText(key.c_str()), 9, GeneralUi::kCaption, eng::Point(0, 0),
                         {r.name, r.y}, 1);
        m_levels[i] = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0, 0), {r.level, r.y}, 1);
        m_bonuses[i] = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0, 0), {r.bonus, r.y}, 1);
        if (!m_levels[i] || !m_bonuses[i]) return false;
    }
    return true;
}

void KvSoulShow::setRes(SoulGroup* group) {
    if (!group) return;
    showBackground("legion_soul_" + std::to_string(group->type) + ".jpg");
    // A group of any size: items are made as needed and the ones left over hidden.
    while (m_items.size() < group->points.size()) {
        KvSoulItem* item = KvSoulItem::create();
        // With fewer items than points the loop below still holds, because it runs over the items
        // made.
        if (!item) break;
        item->setAnchorPoint(eng::Point(0.5f, 0.5f));
        item->getButton()->m_delegate = this;
        // A new item stays hidden until the loop below finds a soul for it.
        item->setVisible(false);
        addChild(item, 2);
        m_items.push_back(item);
    }
    SoldierModelList* soldiers = SoldierModelList::instance();
    for (std::size_t j = 0; j < m_items.size(); ++j) {
        if (j >= group->points.size()) {
            m_items[j]->setVisible(false);
            continue;
        }
        SoulPoint& point = group->points[j];
        // An index past the type's seven souls would name a soul of the next type.
        KvSoulInfo* soul =
            point.index >= 0 && point.index < kSouls ? soldiers->getSoul(group->type, point.index) : nullptr;
        if (!soul) continue;
        m_items[j]->setRes(&point, soul);
        m_items[j]->setVisible(true);
        // The labels go by the soul's own index and not by j, so the order of points in the group
        // does not matter.
        m_levels[point.index]->setString("LV." + std::to_string(soul->lv));
        m_bonuses[point.index]->setString("+" + std::to_string(soul->effect_value));
    }
}

void KvSoulShow::onButtonClick(KvButton* button) {
    KvSoulItem* item = nullptr;
    for (KvSoulItem* i : m_items)
        if (i->getButton() == button) item = i;
    if (!item || !item->getSoul()) return;
    if (!m_tip) {
        m_tip = KvSoulTip::create();
        if (!m_tip) return;
        // Holds the tip for later presses, whether or not it is on screen.
        m_tip->retain();
        m_tip->setAnchorPoint(eng::Point(0, 0));
    }
    m_tip->m_delegate = m_tipDelegate;
    const eng::Point p = KvNodeHelper::getCenterPositionInScreen(button);
    const eng::Size b = button->getContentSize();
    const eng::Size t = m_tip->getContentSize();
    const eng::Size win = eng::Director::instance()->getWinSize();
    // The tip opens towards the roomier side. In a window 480 wide, with a button 40 wide and a
    // tip 150 wide, a centre at 300 gives x = 300 - 20 - 150 = 130, and a centre at 100 gives 120.
    // The tip's (0, 0) anchor makes this point its lower left corner.
    const float x = p.x > win.width / 2 ? p.x - b.width / 2 - t.width : p.x + b.width / 2;
    float y = p.y - b.height / 2;
    // Keeps 35 units free above the tip: in a window 320 high, a tip 200 high at y 100 would need
    // 335, so y drops to 85.
    if (win.height <= y + t.height + 35) y = win.height - (t.height + 35);
    m_tip->setDatas(item->getSoul());
    m_tip->show(eng::Point(x, y));
}

} // namespace Korvane
