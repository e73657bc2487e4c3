/*
 * Builds the roster in show from the generals model, the player's own generals first and the
 * candidates after them when these are switched on. A click on a row and a call to setChoose both
 * end in choose, which marks the row and tells the delegate. The candidate switch takes effect at
 * the next show, and setChoose does nothing until show has made rows. Row pointers handed out
 * earlier must not be used after another show.
 */
#include "general/GeneralListNode.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "frame/KvRCManager.h"
#include "general/GeneralItem.h"
#include "general/GeneralItemListDelegate.h"
#include "general/GeneralUi.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

GeneralListNode* GeneralListNode::create() {
    auto* node = new GeneralListNode();
    return eng::finishCreate(node, node->init());
}

GeneralListNode::~GeneralListNode() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(58, 198));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    m_clip->setPosition(eng::Point(0, 0));
    addChild(m_clip);
    m_top = true;
    m_arrow = KvButton::buttonWithImages("vip_msg_down.png", "vip_msg_down.png", "vip_msg_down.png",
                                         "com_click.wav");
    if (!m_arrow) return false;
    m_arrow->m_delegate = this;
    m_arrow->setPosition(eng::Point(getContentSize().width / 2, -10));
    m_arrow->setVisible(false);
    addChild(m_arrow);
    return true;
}

void GeneralListNode::show() {
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    // The rows went with the old scroll layer, so the list and the current row must be emptied
    // before anything can reach them.
    m_items.clear();
    m_current = nullptr;
    KvRCManager::releaseResources(this, false);

    m_scroll = GeneralUi::listScroll(m_clip, getContentSize(), this, GeneralUi::ListInner::Still);
    if (!m_scroll) return;

    // A general the sheet does not know has no name or picture to show: it stays off the list.
    auto known = [](const GeneralModel* g) {
        if (g->info().id != 0) return true;
        eng::logWarning("GeneralListNode", "general %d has no sheet row, not listed", g->g_id);
        return false;
    };
    GeneralListModel* model = GeneralListModel::instance();
    std::vector<GeneralModel*> generals;
    for (GeneralModel* g : model->getGeneralList())
        if (known(g)) generals.push_back(g);
    // Counted before the candidates are added, since this is the border between the two groups.
    // With 3 owned and 2 candidates, rows 0 to 2 get the flag 1 and rows 3 and 4 get 0.
    const std::size_t owned = generals.size();
    if (m_withCandidates) {
        for (GeneralModel* g : model->getCanGeneralList())
            if (known(g)) generals.push_back(g);
    }
    for (std::size_t i = 0; i < generals.size(); ++i) {
        GeneralItem* item = GeneralItem::create();
        if (!item) continue;
        item->m_owned = i < owned ? 1 : 0;
        item->m_row = static_cast<int>(i);
        const std::string pic = generals[i]->info().pic_1();
        KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        item->setPosition(eng::Point(0, kRowPitch * static_cast<float>(i)));
        item->setRes(generals[i]);
        item->m_button->m_delegate = this;
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    // Six rows of 33 fill the height of 198 exactly, so the arrow appears from the seventh row on.
    m_arrow->setVisible(m_items.size() > static_cast<std::size_t>(kVisibleRows));
    m_scroll->setContentSize(
        eng::Size(getContentSize().width, kRowPitch * static_cast<float>(m_items.size())));
    m_scroll->scrollToTop();
}

// Enabling all rows first leaves just the chosen one disabled. The delegate is told last, when
// getCurrent already returns the new row. The item must not be null.
void GeneralListNode::choose(GeneralItem* item) {
    for (GeneralItem* row : m_items)
        row->m_button->setIsEnable(true);
    item->m_button->setIsEnable(false);
    m_current = item;
    if (m_delegate) m_delegate->onGeneralListSel(item);
}

void GeneralListNode::setChoose(unsigned char row) {
    if (m_items.empty()) return;
    // A row past the end becomes the last one: row 9 in a list of 4 chooses row 3.
    GeneralItem* item = m_items[std::min<std::size_t>(row, m_items.size() - 1)];
    if (m_scroll) m_scroll->scrollTo(item, false, false, nullptr);
    choose(item);
}

void GeneralListNode::flipArrow() {
    m_arrow->setScaleY(m_top ? 1.0f : -1.0f);
}

void GeneralListNode::onButtonClick(KvButton* button) {
    if (button == m_arrow) {
        if (m_top) {
            if (m_scroll && !m_scroll->getChildren().empty())
                m_scroll->scrollTo(eng::Point(0, 0), false, nullptr);
            m_top = false;
        } else {
            if (m_scroll) m_scroll->scrollToTop();
            m_top = true;
        }
        flipArrow();
        return;
    }
    for (GeneralItem* item : m_items) {
        if (item->m_button != button) continue;
        // The current row is not reported to the delegate a second time.
        if (item != m_current) choose(item);
        return;
    }
}

void GeneralListNode::onScrollY(float offset) {
    // Offset 0 is the end that the arrow jumps to from the top; any other offset counts as top.
    // Scrolling by hand thus keeps the arrow's next jump in step.
    m_top = offset != 0;
    flipArrow();
}

} // namespace Korvane
