// Reward cells: the entry's picture cached under the cell, so a cell that is reused keeps only what
// it shows now and the last one gone frees them all.
#include "model/KvStageAwardItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "model/StageAward.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// A frame name that yields no sprite gets a plain initialised one instead, so a missing picture
// does not by itself make init fail.
KvSprite* pictureOr(const char* frame) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

} // namespace

KvStageAwardItem* KvStageAwardItem::create(bool small) {
    auto* item = new KvStageAwardItem();
    return eng::finishCreate(item, item->init(small));
}

// Releases by the same key, the cell's own address, that setAward passes when it caches a picture.
KvStageAwardItem::~KvStageAwardItem() {
    KvRCManager::releaseResources(this, false);
}

bool KvStageAwardItem::init(bool small) {
    if (!eng::Node::init()) return false;
    m_frame = pictureOr("op_talent.png");
    m_icon = pictureOr("re_cloud.png");
    m_name = eng::LabelTTF::create("", "Arial", 9);
    if (!m_frame || !m_icon || !m_name) return false;
    eng::Size size = m_frame->getContentSize();
    // The cell reports the unscaled frame size in its small form too, so a parent that lays cells
    // out by content size gets the same step for both.
    setContentSize(size);
    m_frame->setPosition(eng::Point(size.width / 2, size.height / 2));
    m_icon->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_frame);
    addChild(m_icon, 1);
    m_name->setColor(kColorGold);
    m_name->setAnchorPoint(eng::Point(0, 0.5f));
    m_name->setPosition(eng::Point(size.width + 5, size.height / 2));
    if (small) {
        m_frame->setScale(0.5f);
        m_icon->setScale(0.5f);
        // The name moves in towards the shrunken frame: for a frame 40 wide it starts at 27
        // instead of 45.
        m_name->setPosition(eng::Point(size.width / 2 + 7, size.height / 2));
    }
    addChild(m_name);
    return true;
}

void KvStageAwardItem::setAward(const StageAward* award, bool withCount) {
    if (!award) {
        setVisible(false);
        return;
    }
    // Prestige and experience pictures live in the common sheets.
    if (award->type != 13 && !award->pic.empty())
        KvRCManager::cacheResource(this, award->pic.c_str(), nullptr, nullptr);
    // Runs after the caching above, so the sheet has been requested before the icon is switched to
    // a picture in it.
    m_icon->changImages(award->pic.c_str());
    if (withCount)
        m_name->setString(KvString::format("%sX%d", award->name.c_str(), award->num)->m_text);
    else
        m_name->setString(award->name);
    // Undoes the hiding done by an earlier null award, since the same cell is filled again and
    // again.
    setVisible(true);
}

} // namespace Korvane
