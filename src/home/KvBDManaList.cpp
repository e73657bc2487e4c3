// The management list: kind rows, the opened kind's table of buildings, the one-second refresh.
#include "home/KvBDManaList.h"

#include "home/KvBDManaListDelegate.h"
#include "home/KvBuild.h"
#include "home/KvManaBuildItem.h"
#include "home/KvManaItem.h"
#include "model/KvBuildId.h"
#include "model/KvHomeInfo.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvTableView.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Array.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

constexpr float kListHeight = 200;

} // namespace

KvBDManaList* KvBDManaList::create(const std::vector<KvBuild*>& list, KvBDManaListDelegate* delegate) {
    auto* view = new KvBDManaList();
    view->m_delegate = delegate;
    return eng::finishCreate(view, view->init(list));
}

KvBDManaList::~KvBDManaList() {
    if (m_tableView) m_tableView->m_delegate = nullptr;
    if (m_marker) m_marker->release();
}

bool KvBDManaList::init(const std::vector<KvBuild*>& list) {
    if (!eng::Node::init()) return false;
    const float W = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(W - 22, kListHeight));
    m_nodes = list;
    KvSprite* marker = KvSprite::spriteWithFrameName("ui_grid_sel.png");
    m_marker = marker ? static_cast<eng::Node*>(marker) : eng::Node::create();
    m_marker->retain();
    m_marker->setVisible(false);
    m_clip = KvClipLayer::create();
    m_clip->setContentSize(getContentSize());
    addChild(m_clip);
    showBuild(0);
    return true;
}

void KvBDManaList::getBuildList(const KvBuildRes* kind, std::vector<KvBuild*>& list) const {
    for (KvBuild* node : m_nodes) {
        const KvBuildId* b = node->getBuildId();
        if (b->res == kind && b->level != 0) list.push_back(node);
    }
}

void KvBDManaList::showBuild(int tab) {
    collapse();
    if (m_marker->getParent()) m_marker->removeFromParentAndCleanup(false);
    m_rows.clear();
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    auto* scroll = new KvScrollLayer();
    m_scroll = eng::finishCreate(scroll, scroll->initWithFrameSize(getContentSize()));
    if (!m_scroll) return;
    if (KvXScrollLayer* inner = m_scroll->getInnerLayer()) inner->m_paging = false;
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);
    std::vector<KvBuildRes*> kinds;
    KvHomeInfo::getHomeInfo()->getcatelist(tab, kinds, false);
    for (KvBuildRes* kind : kinds) {
        std::vector<KvBuild*> nodes;
        getBuildList(kind, nodes);
        if (nodes.empty()) continue;
        KvManaItem* row = KvManaItem::create(this);
        if (!row) continue;
        row->setRes(kind, nodes);
        m_rows.push_back(row);
    }
    const float h = m_rows.empty() ? KvManaItem::kHeight : m_rows.front()->getContentSize().height;
    const float contentHeight = (static_cast<float>(m_rows.size()) + 3) * (h + 2) + 5;
    m_scroll->setContentSize(eng::Size(getContentSize().width, contentHeight));
    // Counted from the top: the first kind stands first.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setAnchorPoint(eng::Point(0, 1));
        m_rows[i]->setPosition(3, contentHeight - (static_cast<float>(i) * (h + 2) + 5));
        m_scroll->addChild(m_rows[i]);
    }
    m_scroll->scrollToTop();
}

void KvBDManaList::select(KvManaItem* row) {
    if (!row || row == m_selected) return;
    m_selected = row;
    row->setSel(m_marker);
    if (m_delegate) m_delegate->onManaListSel(row);
    m_scroll->setIsTouchEnable(false);
    m_scroll->scrollTo(row, true, false, eng::CallFunc::create([this] { moveOverCall(); }));
}

void KvBDManaList::moveOverCall() {
    if (!m_selected || m_tableView) return;
    const float W = eng::Director::instance()->getWinSize().width;
    m_expanded.clear();
    m_selected->getbuildList(m_expanded);
    m_header = KvManaItem::create(this);
    if (m_header) {
        m_header->setRes(m_selected->getRes(), m_expanded);
        m_header->setPosition(5, kListHeight - m_header->getContentSize().height);
        addChild(m_header, 1);
    }
    const float headerHeight = m_header ? m_header->getContentSize().height : KvManaItem::kHeight;
    m_tableView = KvTableView::create(eng::Size(W - 22, kListHeight - headerHeight));
    if (m_tableView) {
        m_tableView->setPosition(getContentSize().width / 2 - (W - 22) / 2, 0);
        m_tableView->m_delegate = this;
        addChild(m_tableView, 1);
        m_tableView->dataComplete();
    }
    m_clip->setVisible(false);
    eng::logInfo("KvBDManaList", "home city: %zu buildings of the kind listed", m_expanded.size());
}

void KvBDManaList::collapse() {
    if (m_marker && m_marker->getParent()) m_marker->setVisible(false);
    if (m_scroll) {
        m_scroll->setIsTouchEnable(true);
        m_scroll->stopAllActions();
    }
    if (m_tableView) {
        m_tableView->m_delegate = nullptr;
        m_tableView->removeFromParentAndCleanup(true);
        m_tableView = nullptr;
    }
    if (m_header) {
        m_header->removeFromParentAndCleanup(true);
        m_header = nullptr;
    }
    m_expanded.clear();
    m_selected = nullptr;
    if (m_clip) m_clip->setVisible(true);
}

void KvBDManaList::onButtonClick(KvButton* button) {
    if (!button) return;
    if (m_header && button == m_header->getRowButton()) {
        collapse();
        return;
    }
    for (KvManaItem* row : m_rows) {
        if (button == row->getGainButton() || (m_header && button == m_header->getGainButton())) {
            if (m_delegate) m_delegate->onManaListGain(button == row->getGainButton() ? row : m_selected);
            return;
        }
        if (button == row->getRowButton()) {
            if (!m_tableView) select(row);
            return;
        }
    }
}

void KvBDManaList::updateTime() {
    if (m_tableView && m_header) {
        m_header->updateTime();
        if (eng::Array* made = m_tableView->getRowNodes())
            for (std::size_t i = 0; i < made->count(); ++i)
                if (auto* row = dynamic_cast<KvManaBuildItem*>(made->objectAtIndex(i))) row->updateTime();
    }
    bool any = false;
    for (KvManaItem* row : m_rows) {
        row->updateTime();
        if (row->getProducedSum() != 0) any = true;
    }
    if (m_delegate) m_delegate->onManaListCanGain(any);
}

float KvBDManaList::tableViewRowHeight(KvTableView* view) {
    (void)view;
    if (eng::SpriteFrame* frame =
            eng::SpriteFrameCache::instance()->spriteFrameByName("build_op_item_bg.png"))
        return frame->getOriginalSize().height + 5;
    return 20;
}

eng::Node* KvBDManaList::tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) {
    (void)view;
    if (row >= m_expanded.size()) return nullptr;
    KvManaBuildItem* item = nullptr;
    if (reusable && reusable->count() > 0) item = dynamic_cast<KvManaBuildItem*>(reusable->objectAtIndex(0));
    if (!item) {
        item = KvManaBuildItem::create(m_delegate);
        if (!item) return nullptr;
        if (row < 4) {
            item->setCascadeOpacityEnabled(true);
            item->setOpacity(0);
            item->runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(0.1f * row),
                                                                eng::FadeIn::create(0.2f)));
        }
    }
    item->setBuild(m_expanded[row]);
    return item;
}

int KvBDManaList::tableViewRowCount(KvTableView* view) {
    (void)view;
    return static_cast<int>(m_expanded.size());
}

} // namespace Korvane
