// The catalogue's grid.
#include "home/KvCateList.h"

#include "frame/KvRCManager.h"
#include "home/KvCateItem.h"
#include "home/KvCateListDelegate.h"
#include "model/KvBuildRes.h"
#include "model/KvHomeInfo.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// The delegate is stored before init because init fills the grid at once and that selects the
// first kind, so onCateListSel already runs inside this call, before the caller holds the returned
// pointer.
KvCateList* KvCateList::create(KvCateListDelegate* delegate) {
    auto* list = new KvCateList();
    list->m_delegate = delegate;
    return eng::finishCreate(list, list->init());
}

KvCateList::~KvCateList() {
    KvRCManager::releaseResources(this, false);
}

bool KvCateList::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(180, 240));
    m_container = KvUILayer::create();
    m_container->setContentSize(getContentSize());
    m_container->setPosition(0, 0);
    addChild(m_container);
    m_frame = KvStretchableImage::boxOfFrame("common_check.png", eng::Size(53, 53));
    m_frame->ignoreAnchorPointForPosition(false);
    m_frame->setVisible(false);
    addChild(m_frame, 1);
    m_arrow = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    if (m_arrow) {
        m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
        m_arrow->setPosition(getContentSize().width / 2, 0);
        m_arrow->setVisible(false);
        addChild(m_arrow, 2);
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3.0f);
    }
    showBuild(0, nullptr);
    return true;
}

// Rebuilds the scroll layer and grid from nothing for the given tab, then selects preselect if
// that tab lists it, otherwise the first kind. A tab without kinds ends with no selection and the
// delegate is not told.
void KvCateList::showBuild(int tab, const KvBuildRes* preselect) {
    // The frame may hang under a selected cell that is about to be destroyed with the old scroll
    // layer, so it is brought back to the list first. The extra retain keeps it alive while it has
    // no parent.
    if (m_frame->getParent() != this) {
        m_frame->retain();
        m_frame->removeFromParentAndCleanup(false);
        addChild(m_frame, 1);
        m_frame->release();
    }
    m_frame->setVisible(false);
    m_selected = nullptr;
    // The item pointers are not owned, so they are dropped before the removal below destroys the
    // cells they point to.
    m_items.clear();
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    m_grid = nullptr;
    auto* scroll = new KvScrollLayer();
    m_scroll = eng::finishCreate(scroll, scroll->initWithFrameSize(getContentSize()));
    if (!m_scroll) return;
    if (KvXScrollLayer* inner = m_scroll->getInnerLayer()) inner->m_paging = false;
    m_scroll->m_delegate = this;
    m_container->addChild(m_scroll);

    std::vector<KvBuildRes*> kinds;
    KvHomeInfo::getHomeInfo()->getcatelist(tab, kinds, true);
    // Rounds up to whole rows of three: 7 kinds give (7 + 2) / 3 = 3 rows and a grid 180 high.
    const int rows = static_cast<int>((kinds.size() + 2) / 3);
    m_grid = eng::Node::create();
    const float gridHeight = 60.0f * static_cast<float>(rows);
    m_grid->setContentSize(eng::Size(getContentSize().width, gridHeight));
    KvCateItem* chosen = nullptr;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        KvCateItem* item = KvCateItem::create(this);
        if (!item) continue;
        item->setRes(kinds[i], this);
        // Fills from the top left, with y counted up from the grid's bottom. In a 180-high grid,
        // index 4 is column 1 of row 1 and lands at x = 61, y = 180 - 45 - 60 = 75.
        item->setPosition(8 + 53.0f * static_cast<float>(i % 3),
                          gridHeight - 45 - 60.0f * static_cast<float>(i / 3));
        m_grid->addChild(item);
        m_items.push_back(item);
        if (kinds[i] == preselect) chosen = item;
    }
    if (!chosen && !m_items.empty()) chosen = m_items.front();
    m_scroll->addChild(m_grid);
    m_scroll->setContentSize(m_grid->getContentSize());
    m_scroll->scrollToTop();
    // Selecting comes last, when the cells are attached and placed, because it hands the frame to
    // the cell and calls out to the delegate.
    if (chosen) select(chosen);
}

void KvCateList::select(KvCateItem* item) {
    m_selected = item;
    item->setSel(m_frame);
    if (m_delegate) m_delegate->onCateListSel(item);
}

// Finds the cell by its button. Pressing the selected cell again is ignored, except while m_guide
// is set, when the repeated press must reach the delegate to move the tutorial on.
void KvCateList::onButtonClick(KvButton* button) {
    if (!button) return;
    for (KvCateItem* item : m_items) {
        if (item->getButton() != button) continue;
        if (item == m_selected && !m_guide) return;
        select(item);
        return;
    }
}

void KvCateList::onScrollY(float offset) {
    // Any offset other than 0 shows the arrow; returning to 0 hides it.
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
