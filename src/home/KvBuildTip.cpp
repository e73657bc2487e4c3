// The home city's action bar.
#include "home/KvBuildTip.h"

#include "home/KvBuildHuan.h"
#include "home/KvBuildTipDelegate.h"
#include "model/Errand.h"
#include "model/KvBuildId.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

namespace {

// Lays out and switches the buttons of the action bar for a selected building, for placing one and
// for moving one. The owner sets m_build, m_ring and m_delegate from outside, then calls show with
// a mode; setStateMove narrows the open bar to its cancel button, and hide resets it. hide also
// clears m_build, so it has to be set again before the next show that needs it. The direction
// buttons are made on the first showDirect(true) and kept, and a click on one updates m_direction
// before the delegate is told.
constexpr int kFrontZ = 10000;
const eng::Color3B kChosen(255, 0, 0);
const eng::Color3B kOther(255, 255, 255);

void colourTitle(KvButton* button, const eng::Color3B& colour) {
    if (!button) return;
    button->setTitleColor(colour, eng::Color3B::BLACK);
}

} // namespace

// init has to come first, because it sets the content size that the anchor works with. Anchored at
// its bottom centre, the bar sits at half the window width: x 240 in a window 480 wide.
KvBuildTip* KvBuildTip::instance() {
    auto* tip = new KvBuildTip();
    if (!eng::finishCreate(tip, tip->init())) return nullptr;
    tip->setVisible(false);
    tip->setAnchorPoint(eng::Point(0.5f, 0));
    tip->setPosition(eng::Point(eng::Director::instance()->getWinSize().width / 2, 0));
    return tip;
}

// Gives back the bar's own references, which it holds besides those the node tree has on its
// children.
KvBuildTip::~KvBuildTip() {
    for (KvButton* b : m_directions)
        b->release();
    eng::clearRef(m_guideDrag);
    eng::clearRef(m_guideEarth);
}

bool KvBuildTip::init() {
    if (!eng::Node::init()) return false;
    // The background picture decides the bar's size, and the button positions follow from that
    // width; without the picture 300 x 40 is used.
    if (KvSprite* ground = KvSprite::spriteWithFrameName("mycity_list_build_gd.png")) {
        setContentSize(ground->getContentSize());
        ground->setAnchorPoint(eng::Point(0.5f, 0));
        ground->setPosition(eng::Point(getContentSize().width / 2, 0));
        addChild(ground);
    } else {
        setContentSize(eng::Size(300, 40));
    }
    // Gives null when the button cannot be made; init then fails if one of the three is missing,
    // so the other methods use them without checking.
    auto make = [this](const char* up, const char* disabled, const char* sound) {
        KvButton* b = KvButton::buttonWithImages(up, up, disabled, sound);
        if (!b) return b;
        b->setAnchorPoint(eng::Point(0.5f, 0));
        addChild(b, 1);
        return b;
    };
    m_confirm = make("mycity_list_build_determine.png", "mycity_list_build_determine-invalid.png", nullptr);
    m_cancel = make("mycity_list_build_cancel.png", "mycity_list_build_cancel-invalid.png", "com_click.wav");
    m_demolish = make("mycity_list_build_demolition.png", "mycity_list_build_demolition.png-invalid.png",
                      "com_click.wav");
    if (!m_confirm || !m_cancel || !m_demolish) return false;
    m_confirm->setVisible(false);
    return true;
}

// Stops a slide still running from an earlier show or hide before setting the new state. With a
// width of 300 the left button stands at 115 and cancel at 185. A mode other than Selected or
// Placing leaves the buttons as they were.
void KvBuildTip::show(const eng::Point& point, int mode) {
    stopAllActions();
    m_mode = mode;
    m_moving = false;
    const float w = getContentSize().width;
    if (mode == Selected) {
        m_confirm->setVisible(false);
        m_demolish->setVisible(true);
        m_cancel->setVisible(true);
        m_demolish->setPosition(eng::Point(w / 2 - 35, 0));
        m_cancel->setPosition(eng::Point(w / 2 + 35, 0));
        if (m_ring) {
            m_ring->setPosition(point);
            // The ring starts at scale 0 and hidden, so it does not flash at full size before the
            // rebound animation. It is filled for a road as well but stays hidden; with no
            // building set it is shown.
            m_ring->setScale(0);
            m_ring->setVisible(false);
            m_ring->show(m_build);
            if (!m_build || !m_build->isRoad()) {
                m_ring->setVisible(true);
                KvAnimationPlayer::sharedAnimationPlayer()->dialogShowAndRebound(m_ring);
            }
        }
    } else if (mode == Placing) {
        m_confirm->setVisible(true);
        m_cancel->setVisible(true);
        m_demolish->setVisible(false);
        m_confirm->setPosition(eng::Point(w / 2 - 35, 0));
        m_cancel->setPosition(eng::Point(w / 2 + 35, 0));
    }
    // Moves the bar in front of siblings with a lower order; without a parent there is nothing to
    // reorder.
    if (getParent()) getParent()->reorderChild(this, kFrontZ);
    setVisible(true);
    // During the build guide the bar appears in place at once, without the slide.
    if (!Errand::instance()->isBuildGuide())
        KvAnimationPlayer::sharedAnimationPlayer()->inBottom(
            this, 0.2f, eng::CallFunc::create(this, &KvBuildTip::afterShow));
}

void KvBuildTip::hide() {
    stopAllActions();
    KvAnimationPlayer::sharedAnimationPlayer()->outBottom(this, 0.15f, false);
    m_build = nullptr;
    setVisible(false);
    if (m_ring) m_ring->setVisible(false);
    m_mode = Hidden;
    showDirect(false);
    m_moving = false;
}

// Leaves m_mode as it was, so m_moving is what tells a move from the mode it began in; show and
// hide both clear it.
void KvBuildTip::setStateMove() {
    if (m_ring) m_ring->setVisible(false);
    m_moving = true;
    m_confirm->setVisible(false);
    m_demolish->setVisible(false);
    m_cancel->setVisible(true);
    m_cancel->setPosition(eng::Point(getContentSize().width / 2, 0));
}

void KvBuildTip::showDirect(bool visible) {
    if (!visible) {
        for (KvButton* b : m_directions)
            b->setVisible(false);
        return;
    }
    // Made once: later calls only show the buttons again, so the chosen direction and its red
    // title survive a hide.
    if (m_directions.empty()) {
        // The order must match the Direction enum, because onButtonClick takes a button's index as
        // the direction: left.png at index 1 is Left.
        const char* const pictures[4] = {"up.png", "left.png", "down.png", "right.png"};
        const eng::Point places[4] = {eng::Point(235, 30), eng::Point(200, 30), eng::Point(200, 2),
                                      eng::Point(235, 2)};
        for (int i = 0; i < 4; ++i) {
            KvButton* b = KvButton::buttonWithImages(pictures[i], pictures[i], pictures[i], "com_click.wav");
            if (!b) continue;
            // The list keeps its own reference, released in the destructor, so its pointers stay
            // valid even if a button leaves the bar.
            b->retain();
            b->setAnchorPoint(eng::Point(0.5f, 0));
            b->setPosition(places[i]);
            b->m_delegate = this;
            addChild(b, 2);
            m_directions.push_back(b);
        }
        if (!m_directions.empty()) colourTitle(m_directions[0], kChosen);
        m_direction = Up;
    }
    for (KvButton* b : m_directions)
        b->setVisible(true);
}

// Buttons not in the direction list are ignored, and so is a click on the direction already
// chosen, so the delegate hears of real changes only.
void KvBuildTip::onButtonClick(KvButton* button) {
    auto it = std::find(m_directions.begin(), m_directions.end(), button);
    if (it == m_directions.end()) return;
    const int index = static_cast<int>(it - m_directions.begin());
    if (index == m_direction) return;
    // m_direction is public and can be set from outside, so it is checked before it is used as an
    // index.
    if (m_direction >= 0 && m_direction < static_cast<int>(m_directions.size()))
        colourTitle(m_directions[m_direction], kOther);
    colourTitle(button, kChosen);
    // Stored before the call below, so a delegate that reads m_direction gets the new value.
    m_direction = index;
    if (m_delegate) m_delegate->onCateDirectChange();
}

// Null takes the kept button off its parent while the reference still holds it, and setRef then
// lets it go. Passing another button swaps the reference but leaves the old one where it is in the
// node tree.
void KvBuildTip::setGuideDrag(KvButton* button) {
    if (!button && m_guideDrag) {
        m_guideDrag->setVisible(false);
        m_guideDrag->removeFromParent();
    }
    // Held: the tutorial overlay can take the target off the map and let it go while the tip still
    // points at it.
    eng::setRef(m_guideDrag, button);
}

// Follows the same rule as setGuideDrag: hide and detach on null first, then change the reference.
void KvBuildTip::setGuideEarth(KvSprite* sprite) {
    if (!sprite && m_guideEarth) {
        m_guideEarth->setVisible(false);
        m_guideEarth->removeFromParent();
    }
    eng::setRef(m_guideEarth, sprite);
}

} // namespace Korvane
