/*
 * Gathers the skills a slot may take, spreads them over pages in a clipped scroll layer and keeps
 * one item selected. init builds the parts that stay, while show throws away the old pager and
 * builds a new one at each call. Both the first selection made by show and later presses are
 * reported to m_delegate, so it has to be set before show. A single frame node, m_selection, marks
 * the selected item and outlives the pagers it is shown in.
 */
#include "general/KvSelSkillList.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "general/KvSelSkillItem.h"
#include "general/KvSelSkillListDelegate.h"
#include "general/KvSelSkillNode.h"
#include "model/Errand.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr float kPageWidth = 210;

} // namespace

KvSelSkillList* KvSelSkillList::create() {
    auto* node = new KvSelSkillList();
    return eng::finishCreate(node, node->init());
}

KvSelSkillList::~KvSelSkillList() {
    // Gives up the hold taken in init; it is null if the frame could not be made.
    if (m_selection) m_selection->release();
    KvRCManager::releaseResources(this, false);
}

bool KvSelSkillList::init() {
    if (!eng::Node::init()) return false;
    m_selection = GeneralUi::box(nullptr, "common_check.png", eng::Size(53, 53), eng::Point(0.5f, 0.5f),
                                 eng::Point(0, 0));
    if (!m_selection) return false;
    // The frame has no parent yet, and show takes it out of the tree again between pagers. Without
    // this hold it could be freed at those times.
    m_selection->retain();
    m_selection->setVisible(false);
    setContentSize(eng::Size(230, 265));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(kPageWidth, 203));
    m_clip->setPosition(eng::Point(10, 60));
    addChild(m_clip);
    const float w = getContentSize().width;
    m_previous = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_next = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (!m_previous || !m_next) return false;
    m_previous->setPosition(eng::Point(w / 2 - 40, 30));
    m_next->setPosition(eng::Point(w / 2 + 40, 30));
    // Both buttons use the same image, so this one is mirrored to point the other way.
    m_next->setScaleX(-1);
    m_previous->m_delegate = this;
    m_next->m_delegate = this;
    addChild(m_previous, 1);
    addChild(m_next, 1);
    m_pageLabel = GeneralUi::label(this, "1/1", 12, eng::Color3B::WHITE, eng::Point(0.5f, 0.5f),
                                   eng::Point(w / 2, 30), 1);
    return m_pageLabel != nullptr;
}

void KvSelSkillList::show(int type, SkillModel* current, const std::vector<int>* exclude) {
    // The frame may sit in an item of the old pager, so it is taken out first, without cleanup, to
    // be used again.
    if (m_selection->getParent()) m_selection->removeFromParentAndCleanup(false);
    m_selection->setVisible(false);
    if (m_pager) m_pager->removeFromParentAndCleanup(true);
    // The pages and the selected item belonged to the pager just removed, so these pointers must
    // go with it.
    m_pages.clear();
    m_selected = nullptr;
    m_pager = KvXScrollLayer::create();
    if (!m_pager) return;
    m_clip->addChild(m_pager);

    std::vector<SkillModel*> candidates;
    SkillModelList::instance()->getSkilllist(type, candidates);
    const int officer = UserData::instance()->getOffer();
    // The current skill takes the first place of page 0, then the eligible skills in order.
    std::vector<SkillModel*> shown;
    // Taken without the tests below, so the slot's own skill is listed even though it is in use.
    // The loop then skips it, which keeps it from appearing twice.
    if (current) shown.push_back(current);
    for (SkillModel* skill : candidates) {
        if (!skill || !skill->info || skill == current) continue;
        // Drops skills not yet learnt and those above the player's rank: with officer at 5, a
        // learn_lv of 5 stays and 6 goes.
        if (skill->lv <= 0 || skill->info->learn_lv > officer) continue;
        // With a list, only the ids in it are left out and is_use isn't looked at; without one,
        // is_use decides.
        const bool left = exclude
                              ? std::find(exclude->begin(), exclude->end(), skill->info->id) != exclude->end()
                              : skill->is_use == 1;
        if (left) continue;
        shown.push_back(skill);
    }
    // Cached before the items below are filled, since they show these pictures.
    for (SkillModel* skill : shown)
        if (skill->info) KvRCManager::cacheResource(this, skill->info->picture.c_str(), nullptr, nullptr);

    // Rounds up, with at least one page: 0 to 9 skills give 1 page, 10 give 2 and 19 give 3.
    const int pages = std::max<int>(
        1, static_cast<int>((shown.size() + KvSelSkillNode::kItems - 1) / KvSelSkillNode::kItems));
    Errand* errand = Errand::instance();
    for (int p = 0; p < pages; ++p) {
        KvSelSkillNode* page = KvSelSkillNode::create();
        if (!page) continue;
        page->setPosition(eng::Point(p * kPageWidth, 0));
        m_pager->addChild(page);
        m_pages.push_back(page);
        for (KvSelSkillItem* item : page->getItems())
            item->getButton()->m_delegate = this;
        // Page 1 takes the indexes 9 to 17, or fewer where the list ends sooner.
        for (std::size_t i = static_cast<std::size_t>(p) * KvSelSkillNode::kItems;
             i < shown.size() && i < static_cast<std::size_t>(p + 1) * KvSelSkillNode::kItems; ++i) {
            KvSelSkillItem* item = page->addSkill(shown[i]);
            if (!item) break;
            // The first skill is selected and reported at once, so the delegate has something to
            // show before any press.
            if (i == 0) {
                select(item);
                if (m_delegate) m_delegate->onSelSkillSel(shown[i]);
            }
            if (errand->isLegionGuide() && shown[i]->info && shown[i]->info->id == 3)
                errand->registerGuideData(205050, 27, item);
        }
    }
    // With no skills the loop has reported nothing, so the delegate is told here that there is
    // nothing to select.
    if (shown.empty() && m_delegate) m_delegate->onSelSkillSel(nullptr);

    m_pager->setContentSize(eng::Size(pages * kPageWidth, 203));
    m_pager->m_pageWidth = static_cast<int>(kPageWidth);
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_pageCount = pages;
    m_pager->m_delegate = this;
    // A new pager starts at its first page, so the label and the buttons are set here without
    // waiting for a page change.
    m_pageLabel->setString("1/" + std::to_string(pages));
    m_previous->setIsEnable(false);
    m_next->setIsEnable(pages > 1);
}

void KvSelSkillList::select(KvSelSkillItem* item) {
    m_selected = item;
    if (item) item->setSel(m_selection);
}

void KvSelSkillList::changeLV() {
    for (KvSelSkillNode* page : m_pages)
        page->changeLV();
}

void KvSelSkillList::onButtonClick(KvButton* button) {
    const int pages = static_cast<int>(m_pages.size());
    if (button == m_previous || button == m_next) {
        if (!m_pager) return;
        const int target = m_pager->getCurrentPage() + (button == m_next ? 1 : -1);
        // Only starts the scroll; the label and the buttons follow in onScrollPageChanged. A
        // target outside the pages is dropped.
        if (target >= 0 && target < pages) m_pager->setPageIndex(target, true, 0.3f);
        return;
    }
    for (KvSelSkillNode* page : m_pages) {
        for (KvSelSkillItem* item : page->getItems()) {
            if (item->getButton() != button) continue;
            // A press on the selected item or on an empty one ends here, so the delegate hears
            // only of a new choice.
            if (item == m_selected || !item->getSkill()) return;
            select(item);
            if (m_delegate) m_delegate->onSelSkillSel(item->getSkill());
            Errand* errand = Errand::instance();
            if (errand->isSkillGuide() && item->getSkill()->info && item->getSkill()->info->id == 3)
                errand->guideStepFinish();
            return;
        }
    }
}

// Pages count from 0 and the label from 1: page 1 of 3 reads 2/3 with both buttons enabled, and
// page 2 reads 3/3 with the next button disabled.
void KvSelSkillList::onScrollPageChanged(int page) {
    const int pages = static_cast<int>(m_pages.size());
    m_pageLabel->setString(std::to_string(page + 1) + "/" + std::to_string(pages));
    m_previous->setIsEnable(page > 0);
    m_next->setIsEnable(page < pages - 1);
}

} // namespace Korvane
