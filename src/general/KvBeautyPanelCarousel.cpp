// The consorts window's carousel: three places in view, the chosen consort in the middle, turned by
// the arrows, by a swipe or by a touch beside the middle, each face fading with its move.
#include "general/KvBeautyPanel.h"

#include "engine/CallFunc.h"
#include "engine/FadeTo.h"
#include "engine/Hide.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "frame/KvTouchEvent.h"
#include "model/BeautyModelList.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

namespace {

// The action tag of a face's fade during a turn.
constexpr int kFadeTag = 7101;

// Walks the whole subtree, since a button's picture can sit some levels below it. A running fade
// is stopped first, or its next step would overwrite the opacity set here.
void setFaceOpacity(eng::Node* node, std::uint8_t opacity) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        s->stopActionByTag(kFadeTag);
        s->setOpacity(opacity);
    }
    for (eng::Node* child : node->getChildren())
        setFaceOpacity(child, opacity);
}

// The faces of a consort's button fade to the opacity over the time, alongside its move.
void fadeFaces(eng::Node* node, float time, std::uint8_t opacity) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        // An earlier turn's fade on this sprite would pull against the new one, so it goes first.
        s->stopActionByTag(kFadeTag);
        eng::Action* fade = eng::FadeTo::create(time, opacity);
        fade->setTag(kFadeTag);
        s->runAction(fade);
    }
    for (eng::Node* child : node->getChildren())
        fadeFaces(child, time, opacity);
}

} // namespace

// Places 0, 1 and 2 are left, middle and right. With a window 480 wide, p is 160 and they stand at
// x 80, 240 and 400.
eng::Point KvBeautyPanel::slot(int place) const {
    const float p = (win().width - 160) / 2;
    return eng::Point(80 + static_cast<float>(place) * p, 160);
}

void KvBeautyPanel::showAt(KvButton* consort, const eng::Point& at, float scale, std::uint8_t opacity) {
    consort->setPosition(at);
    consort->setScale(scale);
    setFaceOpacity(consort, opacity);
    consort->setVisible(true);
}

// Makes one hidden button for each consort row, then shows the middle one and its neighbours. The
// tag carries the row, which turnBeautyPos and loadUnlockInfo get back by taking kConsortTag off.
void KvBeautyPanel::buildCarousel() {
    BeautyModelList* model = BeautyModelList::instance();
    m_count = model->getBeautyCount();
    // One consort stands alone in the middle; none leaves the carousel empty.
    m_current = m_count > 1 ? 1 : 0;
    const eng::Size w = win();
    const float p = (w.width - 160) / 2;
    m_clip = KvClipLayer::create();
    m_pager = KvXScrollLayer::create();
    if (!m_clip || !m_pager) return;
    m_clip->setContentSize(w);
    m_background->addChild(m_clip, 5);
    m_pager->m_pageWidth = static_cast<int>(3 * p);
    m_pager->m_pageCount = 2;
    m_pager->m_paging = true;
    m_pager->m_exactPaging = true;
    // The pager does not scroll by itself; a turn moves the buttons inside it.
    m_pager->m_scrollEnabled = false;
    m_pager->m_delegate = this;
    m_pager->setContentSize(eng::Size(static_cast<float>(m_count) * p, w.height));
    m_clip->addChild(m_pager);
    for (int i = 0; i < m_count; ++i) {
        const KvBeautyRes* res = model->getBeautyRes(i);
        KvButton* b = faceButton(res ? res->pic : std::string(), eng::Size(120, 160));
        if (!b) continue;
        b->setTag(kConsortTag + i);
        b->setPosition(eng::Point(80 + static_cast<float>(i) * p, 160));
        b->setVisible(false);
        m_pager->addChild(b);
        m_consorts.push_back(b);
    }
    // The count is cut to the buttons really made and the middle index with it, so the lookups
    // below stay inside m_consorts.
    if (static_cast<int>(m_consorts.size()) != m_count || m_count == 0) {
        if (m_count == 0) eng::logWarning("KvBeautyPanel", "no consorts to show");
        m_count = static_cast<int>(m_consorts.size());
        if (m_count == 0) return;
        m_current = std::min(m_current, m_count - 1);
    }
    // There is no wrapping here: with two consorts row 1 is in the middle, row 0 on the left, and
    // the right place stays empty.
    for (int side : {m_current - 1, m_current + 1}) {
        if (side < 0 || side >= m_count) continue;
        showAt(m_consorts[static_cast<std::size_t>(side)], slot(side < m_current ? 0 : 2), 0.8f, 160);
    }
    KvButton* current = m_consorts[static_cast<std::size_t>(m_current)];
    showAt(current, slot(1), 1, 255);
    loadUnlockInfo(current);
}

// Starts the moves at once and builds the target's boxes when it arrives. With five consorts and
// row 1 in the middle, turning to row 2 sends row 0 away, row 1 to the left, row 2 to the middle
// and brings row 3 in on the right.
void KvBeautyPanel::turnBeautyPos(eng::Node* button) {
    if (!m_turnAllowed || !button || m_count < 2) return;
    const int target = button->getTag() - kConsortTag;
    if (target == m_current || target < 0 || target >= m_count) return;
    KvButton* from = m_consorts[static_cast<std::size_t>(m_current)];
    KvButton* to = m_consorts[static_cast<std::size_t>(target)];
    // The direction comes from where the buttons stand, not from their rows, so going from the
    // last row to row 0 on its right still counts as forward.
    const bool forward = to->getPositionX() > from->getPositionX();
    // Further turns are refused until the target's sequence ends with allow, because a second set
    // of moves would pull the same buttons elsewhere.
    m_turnAllowed = false;
    removeUnlockInfo();
    removeDownFrame();
    const eng::Point behind = slot(1) + eng::Point(0, 50);
    const int away = (forward ? m_current - 1 : m_current + 1 + m_count) % m_count;
    // The row wraps at both ends: with five consorts, forward to row 4 brings in row 0, and back
    // to row 0 brings in row 4.
    const int ahead = (forward ? target + 1 : target - 1 + m_count) % m_count;
    auto allow = eng::CallFunc::create([this] { m_turnAllowed = true; });
    // The consort leaving the ring fades out behind the middle; the one after the target comes from there.
    if (away != target && away != m_current) {
        KvButton* leaving = m_consorts[static_cast<std::size_t>(away)];
        leaving->runAction(eng::Sequence::create({eng::Spawn::create({eng::MoveTo::create(kTurnTime, behind),
                                                                      eng::ScaleTo::create(kTurnTime, 0.8f)}),
                                                  eng::Hide::create()}));
        fadeFaces(leaving, kTurnTime, 0);
    }
    from->runAction(eng::Spawn::create(
        {eng::MoveTo::create(kTurnTime, slot(forward ? 0 : 2)), eng::ScaleTo::create(kTurnTime, 0.8f)}));
    fadeFaces(from, kTurnTime, 160);
    to->setVisible(true);
    fadeFaces(to, kTurnTime, 255);
    to->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveTo::create(kTurnTime, slot(1)), eng::ScaleTo::create(kTurnTime, 1)}),
         eng::CallFunc::create([this, to] { loadUnlockInfo(to); }), allow}));
    // With two consorts the one ahead is the one just leaving the middle, which already has its
    // move.
    if (ahead != m_current && ahead != target) {
        KvButton* coming = m_consorts[static_cast<std::size_t>(ahead)];
        showAt(coming, behind, 0.8f, 160);
        coming->runAction(eng::MoveTo::create(kTurnTime, slot(forward ? 2 : 0)));
    }
    // Set now, well before the callback above runs, because loadUnlockInfo leads to loadDialogTwo,
    // which hangs the bubble on the consort at m_current.
    m_current = target;
}

void KvBeautyPanel::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!event) return;
    m_downX = m_moveX = event->getLocation().x;
    m_moved = false;
}

void KvBeautyPanel::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!event) return;
    m_moveX = event->getLocation().x;
    m_moved = true;
}

// A swipe pulls the row along, so moving right by more than 10 presses the left arrow. Without a
// move the place counts: in a window 480 wide, a touch at x 380 is 140 right of the centre and
// presses the right arrow. A drag of 6 does nothing, as it is no longer a plain touch.
void KvBeautyPanel::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    (void)event;
    KvButton* press = nullptr;
    if (m_moved) {
        const float moved = m_moveX - m_downX;
        if (moved > 10) press = m_left;
        if (moved < -10) press = m_right;
    } else {
        const float fromCentre = m_downX - win().width / 2;
        if (fromCentre > 100) press = m_right;
        if (fromCentre < -100) press = m_left;
    }
    m_moved = false;
    // Going through onButtonClick gives a swipe the same handling as a press on the arrow.
    if (press) onButtonClick(press);
}

} // namespace Korvane
