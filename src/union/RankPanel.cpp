// The rankings window: its content, tabs, ranking nodes, help and back button, art and texts.
#include "union/RankPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "union/RankHelpPanel.h"
#include "union/RankKindNodes.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

namespace {

// Runs the rankings window: it lays out the art, the tabs and the buttons, and swaps the ranking
// nodes. One index from 0 to 3 ties together a tab's pictures, its offset, its button in m_tabs
// and its node in m_nodes, so the order must match in all of them and in the switch of show(). A
// click goes through onButtonClick() to setTar(), which hides the old node and shows the new one.
// Nodes are made anew on each show, and making one sends its first request.
const char* const kTabPictures[RankPanel::kTabCount][2] = {{"top_city_1.png", "top_city_2.png"},
                                                           {"top_barrack_1.png", "top_barrack_2.png"},
                                                           {"top_union_1.png", "top_union_2.png"},
                                                           {"top_prestige_1.png", "top_prestige_2.png"}};
// Measured from the middle of the content: at a width of 480 the tabs stand at 87, 183, 297 and
// 393.
const float kTabOffsets[RankPanel::kTabCount] = {-153, -57, 57, 153};

template <typename Node> RankNode* made(const eng::Size& size) {
    auto* node = new Node();
    if (!node->init(size)) {
        // A failed node is not yet in the autorelease pool, so the reference from new has to be
        // given up here.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

} // namespace

RankPanel::RankPanel() {
    // The pictures are cached under this window before init() looks up frames by name; the
    // destructor releases them under the same key.
    KvRCManager::cacheResource(this, "rank.png", "rank.plist", nullptr);
}

RankPanel::~RankPanel() {
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy("rank_CN.json");
}

bool RankPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size& size = getContentSize();
    m_content = eng::Node::create();
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(size.width / 2, size.height / 2);
    addChild(m_content);
    KvSprite* background = KvSprite::spriteWithFile("top_bg.jpg");
    eng::Size contentSize = size;
    // The width is a divisor below, so it must be above 0. Without a usable picture the content
    // takes the window's size, and the tabs still have a middle to stand around.
    if (background && background->getContentSize().width > 0) {
        contentSize = background->getContentSize();
        background->setScale(size.width / contentSize.width);
        background->setPosition(contentSize.width / 2, contentSize.height / 2);
        m_content->addChild(background, -1);
    }
    m_content->setContentSize(contentSize);
    const float middle = contentSize.width / 2;
    if (KvSprite* title = KvSprite::spriteWithFrameName("top_title.png")) {
        title->setAnchorPoint(eng::Point(0, 1));
        title->setPosition(0, contentSize.height);
        m_content->addChild(title, 1);
    }
    for (int i = 0; i < kTabCount; ++i) {
        KvButton* tab = KvButton::buttonWithImages(kTabPictures[i][0], kTabPictures[i][1], kTabPictures[i][1],
                                                   "com_click.wav");
        // A tab that can't be made leaves a null in its slot, which setTar() allows for.
        if (!tab) continue;
        tab->setPosition(middle + kTabOffsets[i], 279);
        tab->m_delegate = this;
        m_content->addChild(tab, 2);
        m_tabs[i] = tab;
    }
    m_helpButton = KvButton::buttonWithImages("wars_home_intrduce.png", "wars_home_intrduce.png",
                                              "wars_home_intrduce.png", "com_click.wav");
    if (m_helpButton) {
        m_helpButton->m_scaleOnPress = true;
        m_helpButton->setPosition(22, 279);
        m_helpButton->m_delegate = this;
        m_content->addChild(m_helpButton, 2);
    }
    // The back button is required, so init() fails without it, whereas the title, tabs and help
    // button may be missing.
    if (!addCloseButton("com_back.png", "com_back.png", "com_back.png", this,
                        eng::Point(size.width - 6, size.height - 4)))
        return false;
    // Comes last because show() needs the content node and its final size. If the first tab is
    // null, the window opens with no ranking.
    setTar(m_tabs[0]);
    return true;
}

void RankPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    // Help is handled before setTar(), which would take it for a button that is no tab and remove
    // the shown ranking.
    if (button == m_helpButton) {
        auto* help = new RankHelpPanel();
        if (!eng::finishCreate(help, help->init())) return;
        help->showInParent(m_content, true);
        return;
    }
    setTar(button);
    // The base call stays last because the back button closes the window through it.
    KvDialogPanel::onButtonClick(button);
}

void RankPanel::setTar(KvButton* button) {
    int chosen = -1;
    for (int i = 0; i < kTabCount; ++i)
        if (button && button == m_tabs[i]) chosen = i;
    // The current tab is the disabled one, so choosing it again leaves its node and page alone.
    if (chosen >= 0 && !m_tabs[chosen]->isEnable()) return;
    // Every node is hidden before one is shown. Going from tab 0 to tab 2 enables 0, disables 2,
    // removes node 0 and then builds node 2.
    for (int i = 0; i < kTabCount; ++i) {
        if (m_tabs[i]) m_tabs[i]->setIsEnable(i != chosen);
        hide(i);
    }
    if (chosen >= 0) show(chosen);
}

void RankPanel::show(int index) {
    // A filled slot is kept, so a second call neither adds a second node nor sends another
    // request.
    if (m_nodes[index]) return;
    const eng::Size size = m_content->getContentSize();
    RankNode* node = nullptr;
    switch (index) {
    case 0:
        node = made<VillageRankNode>(size);
        break;
    case 1:
        node = made<CorpsRankNode>(size);
        break;
    case 2:
        node = made<UnionRankNode>(size);
        break;
    default:
        node = made<PrestigeRankNode>(size);
        break;
    }
    if (!node) return;
    m_content->addChild(node, 1);
    m_nodes[index] = node;
}

void RankPanel::hide(int index) {
    if (!m_nodes[index]) return;
    m_nodes[index]->removeFromParentAndCleanup(true);
    // The slot owns no reference, so it must not keep the pointer after the removal. The next
    // show() starts a new node at page 1.
    m_nodes[index] = nullptr;
}

RankNode* RankPanel::getShownNode() const {
    for (RankNode* node : m_nodes)
        if (node) return node;
    return nullptr;
}

// These eight calls act on a single slot and bypass setTar(): the tabs' state and the other nodes
// stay as they are.
void RankPanel::showVillageRankNode() {
    show(0);
}
void RankPanel::showCorpsRankNode() {
    show(1);
}
void RankPanel::showUnionRankNode() {
    show(2);
}
void RankPanel::showPrestigeRankNode() {
    show(3);
}
void RankPanel::hideVillageRankNode() {
    hide(0);
}
void RankPanel::hideCorpsRankNode() {
    hide(1);
}
void RankPanel::hideUnionRankNode() {
    hide(2);
}
void RankPanel::hidePrestigeRankNode() {
    hide(3);
}

} // namespace Korvane
