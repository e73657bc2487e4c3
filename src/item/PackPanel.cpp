// The bag window.
#include "item/PackPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "item/ItemParts.h"
#include "item/PackListNode.h"
#include "model/Errand.h"
#include "model/PackList.h"
#include "ui/KvButton.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"

namespace Korvane {

namespace {

// The destructor unloads the table by this same name, so every text of the window has to be read
// from it.
constexpr const char* kTable = "pack_CN.json";
const char* const kTabTitles[PackPanel::kTabs] = {"pack_80", "pack_81", "pack_82"};

const char* packText(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}

} // namespace

// The sheet is cached with this window as its holder, and the destructor gives it back under the
// same pointer.
PackPanel::PackPanel() {
    KvRCManager::cacheResource(this, "pack.pvr.ccz", "pack.plist", nullptr);
}

// init puts this window among the bag model's listeners, so it has to leave them here, or the next
// bag change would call a destroyed object.
PackPanel::~PackPanel() {
    PackList::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(kTable);
}

// Joining the bag model comes last: each failing return lies before it, so a half-built window is
// not registered. The listener is added before getItemsInfo so that the answer finds it. Until
// onPackSel or a tab press runs resetPackGrid, the list has no slots and the label reads "0 / 0".
bool PackPanel::init() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init("", eng::Size(width, 288))) return false;
    eng::Node* content = getContent();
    m_list = PackListNode::create();
    if (!m_list) return false;
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->setPosition(18, 246);
    m_list->m_delegate = this;
    content->addChild(m_list, 1);
    eng::LayerColor* line = eng::LayerColor::create(eng::Color4B(120, 90, 40, 255), width - 24, 1);
    line->setPosition(12, 248);
    content->addChild(line);
    eng::LabelTTF* caption = eng::LabelTTF::create(packText("pack_79"), "Arial", 12);
    caption->setColor(eng::Color3B(240, 167, 40));
    caption->setAnchorPoint(eng::Point(0, 0.5f));
    caption->setPosition(width - 120, 262);
    content->addChild(caption);
    m_capacity = eng::LabelTTF::create("0 / 0", "Arial", 12);
    m_capacity->setAnchorPoint(eng::Point(0, 0.5f));
    // The caption starts at width - 120, so the numbers start 2 past its measured end: a caption
    // 40 wide ends at width - 80 and they begin at width - 78.
    m_capacity->setPosition(width - 118 + caption->getContentSize().width, 262);
    content->addChild(m_capacity);
    for (int i = 0; i < kTabs; ++i) {
        const char* up = i == m_selectedTab ? "com_tab_choose.png" : "com_tab_normal.png";
        m_tabs[i] = ItemParts::tabButton(content, packText(kTabTitles[i]), i, this, up);
        if (!m_tabs[i]) return false;
    }
    PackList* bag = PackList::instance();
    bag->listeners.push_back(this);
    bag->getItemsInfo();
    return true;
}

std::vector<int> PackPanel::tabPropTypes(int tab) {
    if (tab == 0) return {2, 3, 4, 5};
    if (tab == 1) return {1};
    return {};
}

// Reads the slots afresh from the bag for m_selectedTab, which must be set before the call. With
// 12 of 40 slots in use the label reads "12 / 40".
void PackPanel::resetPackGrid() {
    PackList* bag = PackList::instance();
    m_list->setRes(m_selectedTab == 2 ? bag->getEquipPackGrids()
                                      : bag->getPropPackGrids(tabPropTypes(m_selectedTab)));
    m_list->show();
    m_capacity->setString(kvFormatInts("%d / %d", {bag->getUseGridNum(), bag->getPackLen()}));
}

// The code makes no difference: whatever the model reports, the selected tab is rebuilt whole.
void PackPanel::onPackSel(unsigned char code) {
    (void)code;
    resetPackGrid();
}

void PackPanel::onPackItemListSel(PackItem* item, const eng::Point& point) {
    (void)item;
    (void)point;
}

// A press on the selected tab changes nothing here. Going from tab 0 to tab 2, m_tabs[0] gets its
// normal picture while m_selectedTab still names it; then the index moves, and resetPackGrid lists
// the equipment. The base handler runs for every press, tabs included.
void PackPanel::onButtonClick(KvButton* button) {
    for (int i = 0; i < kTabs; ++i) {
        if (button != m_tabs[i] || i == m_selectedTab) continue;
        m_tabs[m_selectedTab]->changImages("com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png",
                                           false);
        m_tabs[i]->changImages("com_tab_choose.png", "com_tab_choose.png", "com_tab_disable.png", false);
        m_selectedTab = i;
        resetPackGrid();
        break;
    }
    KvPanelV2::onButtonClick(button);
}

// Errand drops its hold on the window first; the base close comes last, so no member is used after
// it.
void PackPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
