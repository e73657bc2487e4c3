// A kind row of the management list.
#include "home/KvManaItem.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvBuild.h"
#include "home/KvHomePanelParts.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

KvManaItem* KvManaItem::create(KvButtonDelegate* delegate) {
    auto* item = new KvManaItem();
    // Must be set before init, which copies it into both buttons.
    item->m_delegate = delegate;
    return eng::finishCreate(item, item->init());
}

KvManaItem::~KvManaItem() {
    KvRCManager::releaseResources(this, false);
}

bool KvManaItem::init() {
    if (!eng::Node::init()) return false;
    const float W = eng::Director::instance()->getWinSize().width;
    const eng::Size size(W - 28, kHeight);
    setContentSize(size);
    // An empty node as large as the row serves as the button's face, which makes the whole row
    // clickable without drawing anything.
    eng::Node* cover = eng::Node::create();
    cover->setContentSize(size);
    m_rowButton = KvButton::buttonWithNode(cover, "com_click.wav");
    if (m_rowButton) {
        m_rowButton->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_rowButton->setPosition(size.width / 2, size.height / 2);
        m_rowButton->m_delegate = m_delegate;
        addChild(m_rowButton);
    }
    m_name = HomePanel::label("", 14, eng::Color3B::WHITE);
    m_name->setPosition(80, size.height / 2);
    addChild(m_name, 1);
    m_count = HomePanel::label("", 14, eng::Color3B::WHITE);
    m_count->setPosition(145, size.height / 2);
    addChild(m_count, 1);
    m_output = HomePanel::label("", 14, HomePanel::kTextColor, eng::Point(0, 0.5f));
    m_output->setPosition(240, size.height / 2);
    // The output label and the gain button start hidden; updateTime decides when they show.
    m_output->setVisible(false);
    addChild(m_output, 1);
    m_gainButton = KvButton::getCommonButtonV2(commonText("Gain"), 65538, "com_click.wav");
    if (m_gainButton) {
        m_gainButton->setAnchorPoint(eng::Point(1, 0.5f));
        m_gainButton->setPosition(size.width - 5, size.height / 2);
        m_gainButton->m_delegate = m_delegate;
        m_gainButton->setVisible(false);
        addChild(m_gainButton, 2);
    }
    return true;
}

// Can be called again to reuse the row. The node list is copied, but the nodes stay the map
// layer's, so they must outlive their use here. A null kind gives no icon, an empty name and no
// output.
void KvManaItem::setRes(KvBuildRes* kind, const std::vector<KvBuild*>& nodes) {
    m_res = kind;
    m_nodes = nodes;
    // The old icon has to go before the pointer is overwritten, or it would stay under the new
    // one.
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = kind ? HomePanel::picture(this, kind->pic2) : nullptr;
    if (m_icon) {
        const float w = m_icon->getContentSize().width;
        // Scales every picture to a width of 40, so one 80 wide gets 0.5. The test avoids dividing
        // by zero for an empty picture.
        if (w > 0) m_icon->setScale(40 / w);
        m_icon->setPosition(26.5f, getContentSize().height / 2);
        addChild(m_icon, 1);
    }
    m_name->setString(kind ? kind->name : std::string());
    m_count->setString(std::to_string(m_nodes.size()));
    updateTime();
}

// Sums from zero on each call, so repeated calls don't add up. With out4 values of 500 and 300, a
// build_out of 2 and 120 produced in all, the label reads "120/1600". Other kinds keep both sums
// at 0 and hide the output and the button.
void KvManaItem::updateTime() {
    const bool product = m_res && m_res->isProductAndProcess();
    m_produced = 0;
    m_capacity = 0;
    if (product) {
        const int buildOut = UserData::instance()->getVIPInfo(-1).build_out;
        for (KvBuild* node : m_nodes) {
            const KvBuildId* b = node->getBuildId();
            m_produced += b->produced;
            // A building without a level record still counts towards the produced sum, but adds no
            // capacity.
            if (b->levelRecord) m_capacity += static_cast<long long>(b->levelRecord->out4) * buildOut;
        }
        m_output->setString(HomePanel::pair(commonText("mana_now_product"),
                                            std::to_string(m_produced) + "/" + std::to_string(m_capacity)));
    }
    m_output->setVisible(product);
    if (m_gainButton) m_gainButton->setVisible(product && m_produced != 0);
}

// Moves a shared marker node onto this row, taking it from whichever row had it before.
void KvManaItem::setSel(eng::Node* marker) {
    if (!marker) return;
    if (marker->getParent() != this) {
        // The old parent may hold the last reference, so this one keeps the marker alive between
        // removal and addChild. It is given back once this row holds the marker.
        marker->retain();
        marker->removeFromParentAndCleanup(false);
        addChild(marker, 3);
        marker->release();
    }
    marker->setPosition(26.5f, getContentSize().height / 2);
    marker->setVisible(true);
}

// Appends without clearing the list, so a caller can collect the buildings of several rows in one
// vector.
void KvManaItem::getbuildList(std::vector<KvBuild*>& list) const {
    list.insert(list.end(), m_nodes.begin(), m_nodes.end());
}

} // namespace Korvane
