// The building info window: layout by type, buttons by state, refreshed by the map layer.
#include "home/KvBuildInfoPanel.h"

#include "frame/KvDataHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvBuild.h"
#include "home/KvBuildInfoDelegate.h"
#include "home/KvBuildOut.h"
#include "home/KvBuildUpdate.h"
#include "home/KvHomePanelParts.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/KvHomeInfo.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

// Builds one building's window from its kind and level records and keeps it in step with the
// building's state. A road or decoration gets no level line, yield boxes or buttons, so the later
// methods test those pointers before using them. Clicks are passed to the delegate, and gain,
// product and uplv then adjust the buttons. updateTime compares the building's live state with
// m_shownState, applies a change once and rewrites the running countdown on each call.
constexpr const char* kTag = "KvBuildInfoPanel";

// remaining subtracts this from localEnd, so both must count seconds on the same clock.
int deviceNow() {
    return static_cast<int>(eng::Clock::unixTime());
}

} // namespace

// The members are set before init because init reads the kind through m_build. The node is
// retained since m_build is only borrowed from it and could dangle if the node went away while the
// window is open. The delegate is not retained, so it must outlive the window's clicks.
KvBuildInfoPanel* KvBuildInfoPanel::create(KvBuild* node, KvBuildInfoDelegate* delegate) {
    if (!node || !node->getBuildId() || !node->getBuildId()->res) {
        eng::logWarning(kTag, "home city: no info window without a building and its kind");
        return nullptr;
    }
    auto* panel = new KvBuildInfoPanel();
    node->retain();
    panel->m_node = node;
    panel->m_build = node->getBuildId();
    panel->m_delegate = delegate;
    return eng::finishCreate(panel, panel->init());
}

// Gives back the reference taken in create. m_build belongs to the node and must not be used after
// that.
KvBuildInfoPanel::~KvBuildInfoPanel() {
    KvRCManager::releaseResources(this, false);
    if (m_node) m_node->release();
}

// Goes negative once the end has passed, so callers clamp it: an end 10 seconds ago gives -10 and
// is shown as 0.
int KvBuildInfoPanel::remaining() const {
    return m_build->localEnd - deviceNow();
}

bool KvBuildInfoPanel::init() {
    if (!m_build) return false;
    const KvBuildRes* kind = m_build->res;
    const float W = eng::Director::instance()->getWinSize().width;
    if (!KvPanelV2::init(kind->name.c_str(), eng::Size(W - 12, 288))) return false;

    eng::LabelTTF* intro =
        eng::LabelTTF::create(kind->intro, "Arial", 14, eng::Size(320, 60), eng::TextHAlignment::Left);
    intro->setAnchorPoint(eng::Point(0, 1));
    intro->setPosition(100, 265);
    m_content->addChild(intro);
    // The text key is built from the kind's number, so type 6 reads b_t_name_6; a new type needs a
    // text under its own key.
    const std::string typeKey = "b_t_name_" + std::to_string(kind->type);
    m_typeLabel = HomePanel::label(std::string(commonText("b_t_name")) + ":" + commonText(typeKey.c_str()),
                                   11, eng::Color3B::WHITE, eng::Point(0, 0.5f));
    m_typeLabel->setPosition(100, 220);
    m_content->addChild(m_typeLabel);
    if (KvSprite* drawing = HomePanel::picture(this, kind->pic3)) {
        drawing->setPosition(10, 185);
        m_content->addChild(drawing);
    }
    // Returning here leaves the level label and the upgrade button null, which is what makes
    // setLV, uplv and updateTime return at once for these kinds.
    if (kind->isRoadAndBeautify()) return true;

    addButtons(W);
    m_levelLabel = HomePanel::label("", 11, HomePanel::kTitleColor, eng::Point(0, 0.5f));
    m_levelLabel->setPosition(100, 205);
    m_content->addChild(m_levelLabel);
    m_peopleLabel = HomePanel::label("", 11, HomePanel::kTextColor, eng::Point(0, 0.5f));
    m_peopleLabel->setPosition(280, 205);
    m_content->addChild(m_peopleLabel);
    m_cost = KvBuildUpdate::create();
    m_cost->setPosition(100, 160);
    m_content->addChild(m_cost);

    // May be null; the lines below then show 0 people and an empty output name instead of failing.
    const KvBuildAttriRes* record = m_build->levelRecord;
    ResourceListModel* depot = ResourceListModel::instance();
    // For a house out1 is the number of people, whereas for a producing building the same field is
    // the id of the resource it yields.
    if (kind->type == 1) {
        m_peopleLabel->setString(
            HomePanel::fillNumber(commonText("house_people"), record ? record->out1 : 0));
        eng::LabelTTF* caption =
            HomePanel::label(commonText("house_need"), 11, HomePanel::kTitleColor, eng::Point(0, 0));
        caption->setPosition(100, 140);
        m_content->addChild(caption);
        addHouseNeeds();
    } else if (kind->isProductAndProcess()) {
        m_peopleLabel->setString(
            HomePanel::fillNumber(commonText("other_people"), record ? record->need_people : 0));
        const ResourceModel* out = record ? depot->getResourceModel(record->out1) : nullptr;
        eng::LabelTTF* outLine = HomePanel::label(
            HomePanel::pair(commonText("out_res"), out ? out->info.name : std::string(), ":"), 11,
            HomePanel::kTextColor, eng::Point(0, 0.5f));
        outLine->setPosition(100, 140);
        m_content->addChild(outLine);
        if (kind->type == 6) addProcessNeeds();
    }

    const bool product = kind->isProductAndProcess();
    // KvBuildOut compares the mode with kProductMode alone; a different value gives the box with a
    // single storage line.
    const int mode = product ? KvBuildOut::kProductMode : 11;
    const float y = product ? 60 : 110;
    m_nowOut = KvBuildOut::create(0, mode);
    m_nowOut->setPosition(120, y);
    m_content->addChild(m_nowOut);
    m_nextOut = KvBuildOut::create(1, mode);
    m_nextOut->setPosition(280, y);
    m_content->addChild(m_nextOut);
    // Has to come last: it fills the cost and both yield boxes, and it silently skips the ones
    // that do not exist yet.
    setLV();
    return true;
}

// Creates the buttons with their time labels, then applies the state the building has on opening.
// Only a producing or processing building gets the second button, so m_productButton and
// m_productTime can stay null. With W at 480 the two buttons stand at x 150 and 330; a lone
// upgrade button stands at 240.
void KvBuildInfoPanel::addButtons(float W) {
    const bool product = m_build->res->isProductAndProcess();
    auto button = [this](const char* key, float x) {
        KvButton* b = KvButton::getCommonButtonV2(commonText(key), 5, "com_click.wav");
        // The members may therefore be null, and their users test for it.
        if (!b) return b;
        b->setAnchorPoint(eng::Point(0.5f, 0));
        b->setPosition(x, 25);
        b->m_delegate = this;
        m_content->addChild(b, 2);
        return b;
    };
    auto timeLabel = [this](float x) {
        eng::LabelTTF* l = HomePanel::label("", 11, eng::Color3B::WHITE, eng::Point(0.5f, 0));
        l->setPosition(x, 10);
        l->setVisible(false);
        m_content->addChild(l, 2);
        return l;
    };
    const float upX = product ? 150 : W / 2;
    m_upgradeButton = button("Upgrade", upX);
    m_upgradeTime = timeLabel(upX);
    if (product) {
        m_productButton = button("Product", W - 150);
        m_productTime = timeLabel(W - 150);
    }
    // m_shownState is not set here, so the first updateTime still compares the state with the
    // initial 0 and handles any difference as a change.
    if (m_build->state == KvBuildId::Upgrading) {
        if (m_upgradeButton) m_upgradeButton->changeTitle(commonText("OverUpgrade"), true);
        if (m_productButton) m_productButton->setIsEnable(false);
        m_upgradeTime->setString(KvDataHelper::secToString(std::max(remaining(), 0)));
        m_upgradeTime->setVisible(true);
    } else if (m_build->state == KvBuildId::Producing) {
        showProducing();
    }
}

// Fills a grid of three per row from the needs of the house's level. The fifth entry, with i at 4,
// lands at x 120 + 80 = 200 and y 110 - 40 = 70.
void KvBuildInfoPanel::addHouseNeeds() {
    const KvBuildHouseRes* row = KvHomeInfo::getHomeInfo()->getBuildHouseRes(m_build->level);
    if (!row) return;
    ResourceListModel* depot = ResourceListModel::instance();
    int i = 0;
    for (const Build_Need_Res& need : row->need) {
        const ResourceModel* resource = depot->getResourceModel(need.id);
        if (!resource) {
            eng::logWarning(kTag, "home city: a house needs resource %d the player's list does not know",
                            need.id);
            // Skips without advancing i, so the next known resource takes this place and the grid
            // has no gap.
            continue;
        }
        eng::Node* entry = HomePanel::resourceEntry(this, *resource, need.amount, HomePanel::kTextColor);
        entry->setPosition(120 + 80 * (i % 3), 110 - 40 * (i / 3));
        m_content->addChild(entry);
        m_needs.push_back(entry);
        ++i;
    }
}

// Lists the inputs of the resource this building yields, found through out1 of its level record.
// Without a record or a known output only the caption appears.
void KvBuildInfoPanel::addProcessNeeds() {
    eng::LabelTTF* caption =
        HomePanel::label(commonText("process_need_res"), 11, HomePanel::kTitleColor, eng::Point(0, 0.5f));
    caption->setPosition(200, 140);
    m_content->addChild(caption);
    const KvBuildAttriRes* record = m_build->levelRecord;
    if (!record) return;
    ResourceListModel* depot = ResourceListModel::instance();
    const ResourceModel* out = depot->getResourceModel(record->out1);
    if (!out) return;
    int i = 0;
    for (const auto& input : out->info.needResource()) {
        const ResourceModel* resource = depot->getResourceModel(input.first);
        eng::Node* entry = nullptr;
        if (resource) {
            entry = HomePanel::resourceEntry(this, *resource, input.second, HomePanel::kTextColor);
            entry->setPosition(280 + 80 * i, 140);
            m_content->addChild(entry);
        }
        // An unknown input is stored as null and still uses up its place, so an index into m_needs
        // matches the order of needResource. The second input stays at x 360 even if the first is
        // missing.
        m_needs.push_back(entry);
        ++i;
    }
}

// Rereads everything that depends on the level, so it must run again after the level changes;
// updateTime does this when the building turns idle. At level 4 the next record is that of level
// 5. If there is none, m_next becomes null and the next yield box is hidden.
void KvBuildInfoPanel::setLV() {
    if (!m_levelLabel) return;
    m_levelLabel->setString(HomePanel::fillNumber(commonText("nowlevel"), m_build->level));
    m_next = KvHomeInfo::getHomeInfo()->getBuildAttriRes(static_cast<int>(m_build->id), m_build->level + 1);
    if (m_cost) m_cost->setAttriRes(m_next);
    if (m_nowOut) m_nowOut->setAttriRes(m_build->levelRecord);
    if (m_nextOut) {
        m_nextOut->setVisible(m_next != nullptr);
        if (m_next) m_nextOut->setAttriRes(m_next);
    }
}

// Decides by the building's state at the moment of the click, not by the button's title, which may
// lag behind until the next updateTime. A click on either button without a delegate is dropped.
// Buttons not handled here go to the base panel.
void KvBuildInfoPanel::onButtonClick(KvButton* button) {
    if (button && button == m_upgradeButton) {
        if (!m_delegate) return;
        if (m_build->state == KvBuildId::Upgrading)
            m_delegate->overUpLv(m_build);
        else
            m_delegate->sendUpLv(m_build);
        return;
    }
    // The null test matters because m_productButton is null for a house, and a null argument would
    // otherwise match it.
    if (button && button == m_productButton) {
        if (!m_delegate) return;
        if (m_node->cangain())
            m_delegate->sendGain(m_build);
        else
            m_delegate->sendProduct(m_build);
        return;
    }
    KvPanelV2::onButtonClick(button);
}

// Setting m_shownState to Idle means updateTime sees no change if the building is idle, so its
// Idle branch will not run and the buttons have to be reset here.
void KvBuildInfoPanel::gain() {
    m_shownState = KvBuildId::Idle;
    if (m_upgradeButton) m_upgradeButton->setIsEnable(true);
    if (m_productButton) m_productButton->changeTitle(commonText("Product"), true);
    if (m_productTime) m_productTime->setVisible(false);
}

// Records the state as already shown; updateTime then goes straight to the countdown.
void KvBuildInfoPanel::product() {
    m_shownState = KvBuildId::Producing;
    showProducing();
}

void KvBuildInfoPanel::showProducing() {
    if (m_upgradeButton) m_upgradeButton->setIsEnable(false);
    if (m_productButton) {
        // The button already reads as collect but stays disabled until updateTime meets
        // OutputReady and enables it.
        m_productButton->setIsEnable(false);
        m_productButton->changeTitle(commonText("Gain"), true);
    }
    if (m_productTime) {
        m_productTime->setString(KvDataHelper::secToString(std::max(remaining(), 0)));
        m_productTime->setVisible(true);
    }
}

// Serves both answers, told apart by the state: Upgrading means an upgrade has just begun,
// anything else that it has ended. m_shownState is left alone, so the next updateTime can still
// notice the change and refresh the level texts through setLV.
void KvBuildInfoPanel::uplv() {
    if (!m_upgradeButton) return;
    if (m_build->state == KvBuildId::Upgrading) {
        m_upgradeButton->changeTitle(commonText("OverUpgrade"), true);
        KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_caozuo_katong.png",
                                         m_upgradeButton);
        if (m_productButton) m_productButton->setIsEnable(false);
        m_upgradeTime->setString(KvDataHelper::secToString(std::max(remaining(), 0)));
        m_upgradeTime->setVisible(true);
    } else {
        if (m_productButton) m_productButton->setIsEnable(true);
        m_upgradeButton->changeTitle(commonText("Upgrade"), true);
        KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_shengji_katong.png",
                                         m_upgradeButton);
        m_upgradeTime->setVisible(false);
    }
}

// Works in two steps. The first switch runs only when the state differs from the one last shown
// and sets titles and enabling; the second runs on each call and rewrites the time that applies.
void KvBuildInfoPanel::updateTime() {
    if (!m_upgradeButton) return; // roads, decorations and type 88 show no timers
    const int8_t state = m_build->state;
    if (state != m_shownState) {
        m_shownState = state;
        switch (state) {
        case KvBuildId::OutputReady:
            if (m_productButton) {
                m_productButton->changeTitle(commonText("Gain"), true);
                m_productButton->setIsEnable(true);
            }
            break;
        case KvBuildId::Full:
            if (m_productTime) m_productTime->setVisible(false);
            break;
        // Reached after a collection or a finished upgrade, so both buttons are restored and the
        // level data is read again in case the level rose.
        case KvBuildId::Idle:
            if (m_productTime) m_productTime->setVisible(false);
            if (m_productButton) m_productButton->setIsEnable(true);
            m_upgradeTime->setVisible(false);
            m_upgradeButton->setIsEnable(true);
            m_upgradeButton->changeTitle(commonText("Upgrade"), true);
            setLV();
            break;
        default:
            break;
        }
    }
    switch (m_shownState) {
    case KvBuildId::Idle:
    case KvBuildId::Full:
        return;
    case KvBuildId::Upgrading:
        m_upgradeTime->setString(KvDataHelper::secToString(std::max(remaining(), 0)));
        m_upgradeTime->setVisible(true);
        return;
    // Covers every state except Idle, Full and Upgrading, so the production time goes on counting
    // after the first output is ready, until the building is full.
    default:
        if (m_productTime) {
            m_productTime->setString(KvDataHelper::secToString(std::max(remaining(), 0)));
            m_productTime->setVisible(true);
        }
        return;
    }
}

} // namespace Korvane
