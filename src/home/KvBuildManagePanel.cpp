// The management window: tabs, the list, single-building actions, the two batches and the division
// of the processing inputs.
#include "home/KvBuildManagePanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvBDManaList.h"
#include "home/KvBuild.h"
#include "home/KvBuildInfoDelegate.h"
#include "home/KvBuildReport.h"
#include "home/KvHomePanelParts.h"
#include "home/KvManaBuildItem.h"
#include "home/KvManaItem.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Korvane {

namespace {

// Runs the management window: a tab click changes what the list shows, and row clicks come back
// through the list delegate methods. An action on a single building goes to the map layer, and its
// row is kept in m_row until gain, product or uplv reports the answer, refreshes the row and lets
// it go. The batches instead gather buildings from the list's rows and hand them to a report
// window. On the processing tab the planned amounts are worked out first, because they decide
// which buildings join the batch.
constexpr const char* kTag = "KvBuildManagePanel";

// Output can be collected from the first ready stage on, not only when the building is full.
bool isReady(const KvBuild* node) {
    const int8_t s = node->getBuildId()->state;
    return s == KvBuildId::OutputReady || s == KvBuildId::PastHalf || s == KvBuildId::Full;
}

// Multiplies a building's out4; KvBuildOut applies the same factor to the amount it displays.
int buildOut() {
    return UserData::instance()->getVIPInfo(-1).build_out;
}

} // namespace

KvBuildManagePanel* KvBuildManagePanel::create(const std::vector<KvBuild*>& list,
                                               KvBuildInfoDelegate* delegate) {
    auto* panel = new KvBuildManagePanel();
    panel->m_delegate = delegate;
    return eng::finishCreate(panel, panel->init(list));
}

// A row may still be waiting for an answer when the window closes, so its reference is given back
// here.
KvBuildManagePanel::~KvBuildManagePanel() {
    if (m_row) m_row->release();
    KvRCManager::releaseResources(this, false);
}

// Any missing part makes the whole window fail. The tabs are created last, and the first is marked
// directly.
bool KvBuildManagePanel::init(const std::vector<KvBuild*>& list) {
    const float W = eng::Director::instance()->getWinSize().width;
    if (!KvPanelV2::init("", eng::Size(W - 12, 288))) return false;
    KvRCManager::cacheResource(this, "buildmana.pvr.ccz", "buildmana.plist", nullptr);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(W - 22, 210));
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(eng::Point(0, 1));
    box->setPosition(5, 250);
    m_content->addChild(box);
    m_list = KvBDManaList::create(list, this);
    if (!m_list) return false;
    m_list->setPosition(5, 45);
    m_content->addChild(m_list, 1);
    const float w = m_content->getContentSize().width;
    m_produceAll = KvButton::getCommonButtonV2(HomePanel::homeText("home_1"), 5, "com_click.wav");
    m_gainAll = KvButton::getCommonButtonV2(HomePanel::homeText("home_2"), 65541, "com_click.wav");
    for (KvButton* b : {m_produceAll, m_gainAll}) {
        if (!b) return false;
        b->setAnchorPoint(eng::Point(0.5f, 0));
        // Places the two buttons 80 to either side of the middle: a width of 400 gives 120 and
        // 280. They start hidden because the first tab offers no batches.
        b->setPosition(w / 2 + (b == m_produceAll ? -80 : 80), 5);
        b->m_delegate = this;
        b->setVisible(false);
        m_content->addChild(b, 2);
    }
    const char* titles[kTabs] = {"Livelihood", "Resource", "Processing"};
    for (int i = 0; i < kTabs; ++i) {
        m_tabs[i] = HomePanel::tab(titles[i], i, this, m_content);
        if (!m_tabs[i]) return false;
    }
    m_tab = 0;
    // switchTab(0) could not do this, as it returns at once when the tab is already the current
    // one.
    HomePanel::holdTab(m_tabs[0], true);
    eng::logInfo(kTag, "home city: management window with %zu buildings", list.size());
    return true;
}

// Ignores the current tab and numbers out of range. The waiting row is dropped before the list
// changes its content, so an answer that arrives later finds m_row null and does nothing here.
void KvBuildManagePanel::switchTab(int tab) {
    if (tab == m_tab || tab < 0 || tab >= kTabs) return;
    HomePanel::holdTab(m_tabs[m_tab], false);
    HomePanel::holdTab(m_tabs[tab], true);
    m_tab = tab;
    if (m_row) {
        m_row->release();
        m_row = nullptr;
    }
    m_list->showBuild(tab);
    const bool batches = tab != 0;
    m_produceAll->setVisible(batches);
    m_gainAll->setVisible(batches);
    // Refreshes the new rows at once instead of leaving them until the next timer call.
    if (batches) m_list->updateTime();
}

void KvBuildManagePanel::onButtonClick(KvButton* button) {
    if (!button) return;
    for (int i = 0; i < kTabs; ++i) {
        if (button != m_tabs[i]) continue;
        switchTab(i);
        return;
    }
    if (button == m_produceAll) {
        productAll();
        return;
    }
    if (button == m_gainAll) {
        gainAll();
        return;
    }
    KvPanelV2::onButtonClick(button);
}

void KvBuildManagePanel::openBatch(const std::vector<KvBuild*>& list, bool collect) {
    KvBuildReport* report = KvBuildReport::create(list, collect);
    if (report) report->showInScene(true);
}

// Collects from every row the buildings with output ready; with none, a message replaces the
// report.
void KvBuildManagePanel::gainAll() {
    std::vector<KvBuild*> ready;
    for (KvManaItem* row : m_list->getRows()) {
        // A fresh vector for each row, so buildings of an earlier row cannot be counted again.
        std::vector<KvBuild*> nodes;
        row->getbuildList(nodes);
        for (KvBuild* node : nodes)
            if (isReady(node)) ready.push_back(node);
    }
    if (ready.empty()) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, HomePanel::homeText("home_14"));
        return;
    }
    openBatch(ready, true);
}

// Gathers the idle buildings of the list's rows. On the processing tab a building also needs a
// planned amount above 0, so with plans of 40 and 0 only the first joins the batch and no message
// appears.
void KvBuildManagePanel::productAll() {
    const bool process = m_tab == kProcessTab;
    // Must come before the loop, which reads the plannedAmount written here; otherwise the shares
    // would reflect an earlier stock.
    if (process) distributionValue();
    std::vector<KvBuild*> idle;
    bool short_ = false;
    for (KvManaItem* row : m_list->getRows()) {
        std::vector<KvBuild*> nodes;
        row->getbuildList(nodes);
        for (KvBuild* node : nodes) {
            const KvBuildId* b = node->getBuildId();
            if (b->state != KvBuildId::Idle) continue;
            if (process && b->plannedAmount <= 0) {
                // Remembers that an idle building was left out for a plan of 0, which selects the
                // message if nothing can start.
                if (b->plannedAmount == 0) short_ = true;
                continue;
            }
            idle.push_back(node);
        }
    }
    if (idle.empty()) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr,
                                      HomePanel::homeText(short_ ? "home_15" : "home_16"));
        return;
    }
    openBatch(idle, false);
}

// Lowers the amount to what the scarcest input permits, using whole division: with 95 held, 10
// needed per unit and an amount of 20, the result is 9. Without a level record or a known output
// the amount comes back unchanged.
int KvBuildManagePanel::getMaxvalue(const KvBuild* building, int amount) {
    if (!building || !building->getBuildId()->levelRecord) return amount;
    ResourceListModel* depot = ResourceListModel::instance();
    const ResourceModel* out = depot->getResourceModel(building->getBuildId()->levelRecord->out1);
    if (!out) return amount;
    int a = amount;
    for (const auto& input : out->info.needResource()) {
        const ResourceModel* held = depot->getResourceModel(input.first);
        // Such an input sets no limit; the second test also keeps the division below from dividing
        // by zero.
        if (!held || input.second <= 0) continue;
        a = std::min(a, held->num / input.second);
    }
    return a;
}

// Works row by row. The idle buildings' full amounts are summed, cut to what the inputs allow, and
// shared out by each building's number of steps, out4 / out3. Two buildings with 600 / 100 and 200
// / 50 have 6 and 4 steps; with a multiplier of 1 the sum is 800, and if the inputs allow 500 they
// are planned 300 and 200.
void KvBuildManagePanel::distributionValue() {
    const int multiplier = buildOut();
    for (KvManaItem* row : m_list->getRows()) {
        std::vector<KvBuild*> nodes;
        row->getbuildList(nodes);
        if (nodes.empty()) continue;
        long long sum = 0;
        long long total = 0;
        std::vector<KvBuild*> idle;
        for (KvBuild* node : nodes) {
            const KvBuildId* b = node->getBuildId();
            if (b->state != KvBuildId::Idle) continue;
            idle.push_back(node);
            const KvBuildAttriRes* r = b->levelRecord;
            if (!r) continue;
            sum += static_cast<long long>(r->out4) * multiplier;
            // A record without an amount per step fills in no steps: it is planned nothing.
            if (r->out3 != 0) total += r->out4 / r->out3;
        }
        // The last building's output stands for the whole row. The sum is capped before the cast
        // because getMaxvalue takes an int.
        const int a = getMaxvalue(nodes.back(), static_cast<int>(std::min<long long>(sum, INT_MAX)));
        for (KvBuild* node : idle) {
            KvBuildId* b = node->getBuildId();
            const KvBuildAttriRes* r = b->levelRecord;
            const long long steps = r && r->out3 != 0 ? r->out4 / r->out3 : 0;
            // Rounding down keeps the shares within the allowed amount: 100 over three equal
            // buildings gives 33 each and leaves 1 unplanned. The product is formed in double, so
            // it cannot overflow an integer, and a total of 0 is caught before the division.
            b->plannedAmount =
                total == 0 ? 0 : static_cast<int32_t>(std::floor(static_cast<double>(a) * steps / total));
        }
    }
}

// Does nothing when no row is waiting. The row is refreshed before its release, since that may be
// the last reference, and clearing m_row prevents a second release.
void KvBuildManagePanel::gain() {
    if (!m_row) return;
    if (m_row->getProductButton())
        KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_caozuo_katong.png",
                                         m_row->getProductButton());
    m_row->updateTime();
    m_row->release();
    m_row = nullptr;
}

void KvBuildManagePanel::product() {
    gain();
}

// The state tells which answer came: Upgrading means the upgrade has started, otherwise it is
// complete, and the picture is chosen to match.
void KvBuildManagePanel::uplv() {
    if (!m_row) return;
    const bool upgrading =
        m_row->getBuild() && m_row->getBuild()->getBuildId()->state == KvBuildId::Upgrading;
    if (m_row->getUpgradeButton())
        KvFloatMessage::showFloatMessage(KvFloatMessagePicture,
                                         upgrading ? "ui_success_caozuo_katong.png"
                                                   : "ui_success_shengji_katong.png",
                                         m_row->getUpgradeButton());
    m_row->updateTime();
    m_row->release();
    m_row = nullptr;
}

void KvBuildManagePanel::updateTime() {
    if (m_list) m_list->updateTime();
}

void KvBuildManagePanel::onManaListSel(KvManaItem* row) {
    (void)row;
}

// Collects from one row only; unlike gainAll it shows no message when nothing is ready.
void KvBuildManagePanel::onManaListGain(KvManaItem* row) {
    if (!row) return;
    std::vector<KvBuild*> nodes;
    std::vector<KvBuild*> ready;
    row->getbuildList(nodes);
    for (KvBuild* node : nodes)
        if (isReady(node)) ready.push_back(node);
    if (!ready.empty()) openBatch(ready, true);
}

// Keeps at most one row, with one reference however often the same row is clicked. Since a missing
// delegate also gives null, the callers can use m_delegate without testing it.
KvBuildId* KvBuildManagePanel::holdRow(KvManaBuildItem* row) {
    if (!row || !row->getBuild() || !m_delegate) return nullptr;
    if (m_row != row) {
        row->retain();
        if (m_row) m_row->release();
        m_row = row;
    }
    return row->getBuild()->getBuildId();
}

// One button serves both actions, so the state at the click decides between collecting and
// producing.
void KvBuildManagePanel::onManaBuildGain(KvManaBuildItem* row) {
    KvBuildId* b = holdRow(row);
    if (!b) return;
    if (isReady(row->getBuild()))
        m_delegate->sendGain(b);
    else
        m_delegate->sendProduct(b);
}

void KvBuildManagePanel::onManaBuildUpdate(KvManaBuildItem* row) {
    KvBuildId* b = holdRow(row);
    if (!b) return;
    if (b->state == KvBuildId::Upgrading)
        m_delegate->overUpLv(b);
    else
        m_delegate->sendUpLv(b);
}

void KvBuildManagePanel::onManaListCanGain(bool can) {
    // m_gainAll is tested because the list receives this panel as its delegate in init before the
    // button is created.
    if (m_gainAll && m_gainAll->isEnable() != can) m_gainAll->setIsEnable(can);
}

} // namespace Korvane
