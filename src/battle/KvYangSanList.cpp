/*
 * Draws a scrolling table of open teams between a caption and two buttons, with the rows read
 * straight from the shared team model. The list keeps no copy of the teams, so a changed model
 * shows up only when the table asks for its rows again, as refresh() makes it do. Rows are built
 * or recycled on the table's request, and their join buttons are matched in the same click handler
 * as the two fixed buttons. A click ends in at most one call to the list delegate.
 */
#include "battle/KvYangSanList.h"

#include "battle/KvYangSanListDelegate.h"
#include "battle/KvYangSanTeamItem.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvFadeIn.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTableView.h"

#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/FinishCreate.h"
#include "engine/Sequence.h"

namespace Korvane {

namespace {

// Quick-join passes over a team whose num equals this.
constexpr int kFullTeam = 3;
const eng::Size kBox(232, 197);

} // namespace

KvYangSanList* KvYangSanList::create(KvYangSanListDelegate* delegate) {
    auto* list = new KvYangSanList();
    list->m_delegate = delegate;
    return eng::finishCreate(list, list->init());
}

bool KvYangSanList::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    if (KvSprite* caption = KvSprite::spriteWithFrameName("yangsan_corps_list.png")) {
        caption->setPosition(eng::Point(119, 243));
        addChild(caption);
    }
    m_create = KvButton::getCommonButtonV2(commonText("create_team"), 5, "com_click.wav");
    m_quickJoin = KvButton::getCommonButtonV2(commonText("just_jion"), 5, "com_click.wav");
    m_table = KvTableView::create(kBox);
    // Checked before any of the three is added as a child; create() then gives null. A missing
    // caption alone is tolerated.
    if (!m_create || !m_quickJoin || !m_table) return false;
    m_create->m_delegate = this;
    m_create->setPosition(eng::Point(69, 15));
    addChild(m_create, 1);
    m_quickJoin->m_delegate = this;
    m_quickJoin->setPosition(eng::Point(169, 15));
    addChild(m_quickJoin, 1);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", kBox);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(119, 35));
    addChild(box);
    m_table->setAnchorPoint(eng::Point(0.5f, 0));
    m_table->setPosition(eng::Point(119, 35));
    // Set before dataComplete(), so the table has its source of row count, height and nodes by
    // then.
    m_table->m_delegate = this;
    addChild(m_table, 1);
    m_table->dataComplete();
    return true;
}

void KvYangSanList::refresh() {
    m_table->refresh(true);
}

// Compares the pointer with the two fixed buttons first, then with the join buttons of the rows
// the table holds now. Without a delegate the click is dropped.
void KvYangSanList::onButtonClick(KvButton* button) {
    if (!m_delegate) return;
    if (button == m_create) {
        m_delegate->onYangSanListSel(0, nullptr);
        return;
    }
    if (button == m_quickJoin) {
        // Goes in model order: with num 3, 3, 1 the third team is chosen. If all are full, nothing
        // is reported.
        for (const YangSanTeamInfo& team : YangSanModelList::instance()->teams()) {
            if (team.num == kFullTeam) continue;
            // A copy: the join may bring a list answer that replaces the model's teams.
            const YangSanTeamInfo chosen = team;
            m_delegate->onYangSanListSel(1, &chosen);
            return;
        }
        return;
    }
    for (eng::Ref* object : *m_table->getRowNodes()) {
        auto* item = dynamic_cast<KvYangSanTeamItem*>(object);
        if (!item || item->getJoinButton() != button) continue;
        // Copied for the same reason as in quick-join. The pointer handed on is to this local, so
        // it is good only during the call.
        const YangSanTeamInfo chosen = item->getInfo();
        m_delegate->onYangSanListSel(1, &chosen);
        return;
    }
}

float KvYangSanList::tableViewRowHeight(KvTableView* view) {
    (void)view;
    return KvYangSanTeamItem::kHeight;
}

eng::Node* KvYangSanList::tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) {
    (void)view;
    const std::vector<YangSanTeamInfo>& teams = YangSanModelList::instance()->teams();
    if (row >= teams.size()) return nullptr;
    KvYangSanTeamItem* item = nullptr;
    if (reusable && reusable->count() > 0)
        item = dynamic_cast<KvYangSanTeamItem*>(reusable->objectAtIndex(0));
    if (item) {
        // A recycled row may still be transparent from its first fade, so it is made opaque at
        // once and gets no new fade.
        item->setInfo(teams[row]);
        KvNodeHelper::nodeSetOpacity(item, 255);
        return item;
    }
    item = KvYangSanTeamItem::create(this);
    if (!item) return nullptr;
    item->setInfo(teams[row]);
    // Rows 0 to 5 appear one after another: row 3 waits 0.3 s, then fades in over 0.2 s. Later
    // rows show at once, since their delay would grow with the index.
    if (row <= kFadedRows) {
        KvNodeHelper::nodeSetOpacity(item, 0);
        item->runAction(eng::Sequence::createWithTwoActions(
            eng::DelayTime::create(0.1f * static_cast<float>(row)), KvFadeIn::create(0.2f)));
    }
    return item;
}

int KvYangSanList::tableViewRowCount(KvTableView* view) {
    (void)view;
    return static_cast<int>(static_cast<std::uint16_t>(YangSanModelList::instance()->teams().size()));
}

} // namespace Korvane
