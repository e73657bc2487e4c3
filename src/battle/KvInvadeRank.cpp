// The invasion ranking panel and its rows.
#include "battle/KvInvadeRank.h"

#include "battle/KvInvadePanel.h"
#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sequence.h"
#include "frame/KvColors.h"
#include "frame/KvDataHelper.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/InvadeModel.h"
#include "model/InvadeRank.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFadeIn.h"
#include "ui/KvSprite.h"
#include "ui/KvTableView.h"

namespace Korvane {

namespace {

// Only rows created new with an index below this number get the staggered fade-in. Later rows and
// recycled ones appear at once.
constexpr unsigned kFadedRows = 10;

} // namespace

KvInvadeRank::ScrollItem* KvInvadeRank::ScrollItem::create() {
    auto* item = new ScrollItem();
    return eng::finishCreate(item, item->init());
}

bool KvInvadeRank::ScrollItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(276, kRowHeight));
    KvSprite* line = KvSprite::spriteWithFrameName("xiangyang_bgline.png");
    if (!line) line = KvSprite::createSpriteInit();
    line->setAnchorPoint(eng::Point(0.5f, 0));
    line->setPosition(eng::Point(138, 0));
    addChild(line);
    m_position = eng::LabelBMFont::create("1", "invade_rank.fnt");
    if (!m_position) return false;
    m_position->setPosition(eng::Point(17, 9));
    addChild(m_position, 1);
    const float xs[3] = {77, 147, 225};
    eng::LabelTTF** labels[3] = {&m_name, &m_wave, &m_time};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = eng::LabelTTF::create("", "Arial", 11);
        (*labels[i])->setColor(kColorPale);
        (*labels[i])->setPosition(eng::Point(xs[i], 9));
        addChild(*labels[i], 1);
    }
    return true;
}

// A null entry leaves the row's old texts in place. The labels come from init, so a row must have
// passed through create before it is loaded.
void KvInvadeRank::ScrollItem::loadData(const InvadeRank* entry) {
    if (!entry) return;
    m_position->setString(KvString::format("%d", entry->position)->m_text);
    m_name->setString(entry->name);
    m_wave->setString(KvString::format("%d", InvadeModel::waveNumber(entry->top_num))->m_text);
    const UserData* user = UserData::instance();
    // The entry's time is on the server's clock. Adding the difference between the two clocks at
    // login moves it to the local one: with a login at 5030 locally and 5000 on the server, a
    // top_time of 1000 becomes 1030.
    const int local = entry->top_time + user->getLocalTimeAtLogin() - user->getServerTimeAtLogin();
    m_time->setString(KvDataHelper::secToFriendTimeString(local));
}

KvInvadeRank* KvInvadeRank::create() {
    auto* panel = new KvInvadeRank();
    return eng::finishCreate(panel, panel->init());
}

// The player's rank is read from the stage model once, here, so a rank that changes while the
// panel is open does not reach the label.
bool KvInvadeRank::init() {
    if (!KvPanelV2::init(commonText("invade_rank"), eng::Size(286, 240))) return false;
    const float bodyWidth = 286;
    eng::Node* content = m_content;
    KvSprite* top = KvSprite::spriteWithFrameName("xiangyang_top.png");
    if (!top) top = KvSprite::createSpriteInit();
    top->setPosition(eng::Point(bodyWidth / 2, 208));
    content->addChild(top);
    m_table = KvTableView::create(eng::Size(276, 180));
    if (!m_table) return false;
    m_table->setPosition(eng::Point(5, 20));
    m_table->m_delegate = this;
    content->addChild(m_table, 1);
    m_more = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    // The arrow must never be null, because tableViewGetRow uses it without a check. A missing
    // frame therefore gets a substitute sprite.
    if (!m_more) m_more = KvSprite::createSpriteInit();
    m_more->setAnchorPoint(eng::Point(0.5f, 0));
    m_more->setPosition(eng::Point(bodyWidth / 2, 5));
    content->addChild(m_more, 1);
    m_rankLabel = KvColorLabel::label();
    m_rankLabel->appendString(commonText("invade_rank_1"), kColorYellow, "Arial", 10);
    m_rankLabel->appendString(KvInvadePanel::rankText(StageModelList::instance()->invadeModel().rank).c_str(),
                              kColorYellow, "Arial", 10);
    m_rankLabel->setAnchorPoint(eng::Point(0, 0));
    m_rankLabel->setPosition(eng::Point(15, 5));
    content->addChild(m_rankLabel, 1);
    // Requests for rows come back to this panel and touch m_more, so the delegate and the arrow
    // have to be in place before the table is told that its data is complete.
    m_table->dataComplete();
    if (m_closeButton) {
        m_closeButton->changImages("tip_close.png", "tip_close.png", "tip_close.png", false);
        m_closeButton->setPosition(m_closeButton->getPosition() + eng::Point(5, 5));
    }
    return true;
}

float KvInvadeRank::tableViewRowHeight(KvTableView* view) {
    (void)view;
    return kRowHeight;
}

int KvInvadeRank::tableViewRowCount(KvTableView* view) {
    (void)view;
    return static_cast<std::uint16_t>(StageModelList::instance()->rankList().size());
}

eng::Node* KvInvadeRank::tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) {
    (void)view;
    const std::vector<InvadeRank>& ranks = StageModelList::instance()->rankList();
    // The list belongs to the stage model and is read afresh on each call, so a row past its
    // present end yields no node.
    if (row >= ranks.size()) return nullptr;
    // The arrow hints at more rows below. It follows the row asked for last: in a list of 100, row
    // 99 hides it and row 98 shows it again.
    m_more->setVisible(row + 1 != ranks.size());
    ScrollItem* item = nullptr;
    if (reusable && reusable->count() > 0) item = dynamic_cast<ScrollItem*>(reusable->objectAtIndex(0));
    if (item) {
        item->loadData(&ranks[row]);
        // A recycled row may have been left transparent by its own fade, so it is put back to full
        // opacity.
        KvNodeHelper::nodeSetOpacity(item, 255);
        return item;
    }
    item = ScrollItem::create();
    if (!item) return nullptr;
    item->loadData(&ranks[row]);
    if (row < kFadedRows) {
        KvNodeHelper::nodeSetOpacity(item, 0);
        // Each row waits 0.06 s longer than the one above, then fades in over 0.1 s: row 0 starts
        // at once, row 5 after 0.3 s, row 9 after 0.54 s.
        item->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.06f * static_cast<float>(row)), KvFadeIn::create(0.1f)}));
    }
    return item;
}

} // namespace Korvane
