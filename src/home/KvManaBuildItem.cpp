// A building row of the management list.
#include "home/KvManaBuildItem.h"

#include "frame/KvTextManage.h"
#include "home/KvBDManaListDelegate.h"
#include "home/KvBuild.h"
#include "home/KvHomePanelParts.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <algorithm>
#include <string>

namespace Korvane {

namespace {

// Tests the node and its res for null, so it can be asked about an empty row or a building without
// a kind record. getBuildId() itself is followed without a test.
bool isProduct(const KvBuild* node) {
    return node && node->getBuildId()->res && node->getBuildId()->res->isProductAndProcess();
}

// Never returns null: when the frame is missing, an empty node of the fallback size takes its
// place, so init can measure, anchor and scale the result without a check.
eng::Node* frameOrBox(const char* frame, const eng::Size& fallback) {
    if (KvSprite* sprite = KvSprite::spriteWithFrameName(frame)) return sprite;
    eng::Node* node = eng::Node::create();
    node->setContentSize(fallback);
    return node;
}

} // namespace

// The delegate is stored before init runs, and the row starts with no building. setBuild has to
// follow before the row shows anything useful.
KvManaBuildItem* KvManaBuildItem::create(KvBDManaListDelegate* delegate) {
    auto* item = new KvManaBuildItem();
    item->m_delegate = delegate;
    return eng::finishCreate(item, item->init());
}

bool KvManaBuildItem::init() {
    if (!eng::NodeRGBA::init()) return false;
    const float W = eng::Director::instance()->getWinSize().width;
    eng::Node* back = frameOrBox("build_op_item_bg.png", eng::Size(W - 32, 40));
    const eng::Size size = back->getContentSize();
    // The row takes the size of its background, and everything below is placed against that size
    // rather than the window.
    setContentSize(size);
    back->setAnchorPoint(eng::Point(0, 0));
    back->setPosition(0, 0);
    addChild(back);
    const float y = size.height / 2;
    m_name = HomePanel::label("", 12, eng::Color3B::WHITE);
    m_name->setPosition(26.5f, y);
    addChild(m_name, 1);
    m_level = HomePanel::label("", 12, eng::Color3B::WHITE);
    m_level->setPosition(110, y);
    addChild(m_level, 1);
    m_output = HomePanel::label("", 14, HomePanel::kTextColor, eng::Point(0, 0.5f));
    m_output->setPosition(165, y);
    addChild(m_output, 1);
    m_productButton = KvButton::getCommonButtonV2(commonText("Product"), 65538, "com_click.wav");
    // The buttons are laid out from the right edge inwards. With a row 288 wide and a product
    // button 60 wide, the product button ends at 283 and the upgrade button at 283 - 60 - 10 =
    // 213.
    float right = size.width - 5;
    if (m_productButton) {
        m_productButton->setAnchorPoint(eng::Point(1, 0.5f));
        m_productButton->setPosition(right, y);
        m_productButton->m_delegate = this;
        addChild(m_productButton, 2);
    }
    m_upgradeButton = KvButton::getCommonButtonV2(commonText("Upgrade"), 2, "com_click.wav");
    if (m_upgradeButton) {
        const float w = m_productButton ? m_productButton->getContentSize().width : 0;
        m_upgradeButton->setAnchorPoint(eng::Point(1, 0.5f));
        m_upgradeButton->setPosition(right - w - 10, y);
        m_upgradeButton->m_delegate = this;
        addChild(m_upgradeButton, 2);
    }
    m_barBack = frameOrBox("build_op_progress_bg.png", eng::Size(100, 8));
    m_barBack->setAnchorPoint(eng::Point(0, 0.5f));
    m_barBack->setPosition(200, y);
    m_barBack->setVisible(false);
    addChild(m_barBack, 1);
    m_barFill = frameOrBox("build_op_progress.png", eng::Size(99, 7));
    // Anchored at its left edge so that setScaleX in showProgress makes the bar grow rightwards
    // from a fixed start. The fill is one unit smaller than its back and set in by half a unit.
    m_barFill->setAnchorPoint(eng::Point(0, 0.5f));
    m_barFill->setPosition(200.5f, y);
    m_barFill->setVisible(false);
    addChild(m_barFill, 1);
    return true;
}

void KvManaBuildItem::setLevelText() {
    m_level->setString("LV:" + std::to_string(m_node ? m_node->getBuildId()->level : 0));
}

// Resets every widget to the idle look first, then lets the switch change only what the current
// state needs. A null node is stored but leaves the widgets as they were; updateTime and setValue
// then do nothing.
void KvManaBuildItem::setBuild(KvBuild* node) {
    m_node = node;
    if (!node) return;
    const KvBuildId* b = node->getBuildId();
    const bool product = isProduct(node);
    if (product) {
        // A producing building is titled by the resource it puts out, not by its own name. Without
        // a level record or a matching resource the title is empty.
        const ResourceModel* out =
            b->levelRecord ? ResourceListModel::instance()->getResourceModel(b->levelRecord->out1) : nullptr;
        m_name->setString(out ? out->info.name : std::string());
        setValue();
    } else {
        m_name->setString(b->res ? b->res->name : std::string());
    }
    setLevelText();
    m_output->setVisible(product);
    if (m_productButton) {
        m_productButton->setVisible(product);
        m_productButton->changeTitle(commonText("Product"), true);
        m_productButton->setIsEnable(true);
    }
    if (m_upgradeButton) {
        // The product button is hidden for this kind of building, so the upgrade button moves into
        // its place at the right edge.
        if (!product) m_upgradeButton->setPositionX(getContentSize().width - 5);
        m_upgradeButton->changeTitle(commonText("Upgrade"), true);
        m_upgradeButton->setIsEnable(true);
    }
    m_barBack->setVisible(false);
    m_barFill->setVisible(false);
    // Remembered so that updateTime redraws the buttons only when the state differs from what is
    // drawn here.
    m_drawnState = b->state;
    switch (b->state) {
    case KvBuildId::Producing:
        if (m_productButton) {
            m_productButton->changeTitle(commonText("Gain"), true);
            m_productButton->setIsEnable(false);
        }
        if (m_upgradeButton) m_upgradeButton->setIsEnable(false);
        break;
    case KvBuildId::OutputReady:
    case KvBuildId::PastHalf:
    case KvBuildId::Full:
        // The collect button keeps the enabled state set above, while upgrading stays locked as
        // long as there is output to collect. Buildings that don't produce keep the idle look.
        if (!product) break;
        if (m_productButton) m_productButton->changeTitle(commonText("Gain"), true);
        if (m_upgradeButton) m_upgradeButton->setIsEnable(false);
        break;
    case KvBuildId::Upgrading:
        // Only the title changes: the button was enabled above and must stay so, since it now
        // finishes the running upgrade.
        if (m_upgradeButton) m_upgradeButton->changeTitle(commonText("OverUpgrade"), true);
        if (m_productButton) m_productButton->setIsEnable(false);
        m_output->setVisible(false);
        showProgress();
        break;
    default:
        break;
    }
}

void KvManaBuildItem::setValue() {
    if (!m_node) return;
    const KvBuildId* b = m_node->getBuildId();
    // Widened before multiplying so that a large product can't overflow int. An out4 of 500 with a
    // build_out of 2 and 120 produced shows "120/1000"; without a level record the capacity shows
    // as 0.
    const long long capacity = b->levelRecord ? static_cast<long long>(b->levelRecord->out4) *
                                                    UserData::instance()->getVIPInfo(-1).build_out
                                              : 0;
    m_output->setString(HomePanel::pair(commonText("mana_now_product"),
                                        std::to_string(b->produced) + "/" + std::to_string(capacity)));
}

// Needs a node: it doesn't test m_node, so callers must have done so.
void KvManaBuildItem::showProgress() {
    const KvBuildId* b = m_node->getBuildId();
    float fill = 0;
    // A length of exactly 1 draws a full bar without looking at the clock; a length of 0 or less
    // leaves the bar empty.
    if (b->timerLength == 1) {
        fill = 1;
    } else if (b->timerLength > 0) {
        const double now = static_cast<double>(eng::Clock::unixTime());
        // The elapsed share of the timer, counted back from its end. With a length of 200, an end
        // at 1000 and the clock at 850 it is (200 + 850 - 1000) / 200 = 0.25. Both clamps matter,
        // as the clock may be past the end or before the start.
        fill = static_cast<float>(std::min(1.0, (b->timerLength + now - b->localEnd) / b->timerLength));
        fill = std::max(fill, 0.0f);
    }
    m_barBack->setVisible(true);
    m_barFill->setVisible(true);
    m_barFill->setScaleX(fill);
}

// Refreshes the numbers and the bar on every call, but touches buttons only when the state has
// changed since the last drawing.
void KvManaBuildItem::updateTime() {
    if (!m_node) return;
    const KvBuildId* b = m_node->getBuildId();
    const int8_t state = b->state;
    // The range test relies on Producing to Full being consecutive values in KvBuildId.
    if (state >= KvBuildId::Producing && state <= KvBuildId::Full && isProduct(m_node)) setValue();
    // Both states must match: on the call that first sees the upgrade, m_drawnState is still the
    // old one and the switch below draws the bar instead.
    if (state == KvBuildId::Upgrading && m_drawnState == KvBuildId::Upgrading) showProgress();
    if (state == m_drawnState) return;
    m_drawnState = state;
    switch (state) {
    case KvBuildId::Idle:
        if (m_productButton) {
            m_productButton->changeTitle(commonText("Product"), true);
            m_productButton->setIsEnable(true);
        }
        if (m_upgradeButton) {
            m_upgradeButton->changeTitle(commonText("Upgrade"), true);
            m_upgradeButton->setIsEnable(true);
        }
        m_output->setVisible(isProduct(m_node));
        // The level is read again here because the state just left may have been an upgrade.
        setLevelText();
        if (isProduct(m_node)) setValue();
        m_barBack->setVisible(false);
        m_barFill->setVisible(false);
        break;
    case KvBuildId::Producing:
    case KvBuildId::OutputReady:
        if (m_productButton) {
            m_productButton->changeTitle(commonText("Gain"), true);
            // Output still being made shows the same title, but can't be collected yet.
            m_productButton->setIsEnable(state == KvBuildId::OutputReady);
        }
        if (m_upgradeButton) m_upgradeButton->setIsEnable(false);
        break;
    case KvBuildId::Upgrading:
        if (m_upgradeButton) {
            m_upgradeButton->changeTitle(commonText("OverUpgrade"), true);
            m_upgradeButton->setIsEnable(true);
        }
        if (m_productButton) m_productButton->setIsEnable(false);
        m_output->setVisible(false);
        showProgress();
        // A newly seen upgrade starts with an empty bar whatever showProgress worked out; the next
        // call puts in the real share. A length of 1 keeps its full bar.
        if (b->timerLength != 1) m_barFill->setScaleX(0);
        break;
    default:
        break; // 1, 4 and 5 change no button
    }
}

// Tells the buttons apart by pointer and passes on the row alone. The title showing at the time is
// not reported, so the delegate has to get the building's state through getBuild().
void KvManaBuildItem::onButtonClick(KvButton* button) {
    if (!m_delegate || !button) return;
    if (button == m_productButton)
        m_delegate->onManaBuildGain(this);
    else if (button == m_upgradeButton)
        m_delegate->onManaBuildUpdate(this);
}

} // namespace Korvane
