// A top-up reward cell.
#include "quest/KvTUGoodItem.h"

#include "frame/KvRCManager.h"
#include "model/StageAward.h"
#include "quest/RewardParts.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

namespace {

// Draws one reward cell that is reused for different content. setRes, setHero and setResNull each
// replace the picture and both labels, so nothing of the former content remains. They share
// showPicture, which swaps the sprite inside the fixed frame. Pictures cached on the way are held
// under the cell until it is destroyed.
const char* const kEmptyFrame = "com_op_talent.png";

} // namespace

KvTUGoodItem* KvTUGoodItem::create() {
    auto* cell = new KvTUGoodItem();
    return eng::finishCreate(cell, cell->init());
}

KvTUGoodItem::~KvTUGoodItem() {
    KvRCManager::releaseResources(this, false);
}

bool KvTUGoodItem::init() {
    if (!eng::Node::init()) return false;
    m_frame = frameSprite(kEmptyFrame);
    const eng::Size size = m_frame->getContentSize();
    setContentSize(size);
    m_frame->setPosition(size.width / 2, size.height / 2);
    addChild(m_frame);
    // Needs m_frame in place, because showPicture centres the picture by the frame's size and adds
    // it as the frame's child.
    showPicture(kEmptyFrame, 1);
    m_count = label("0", 11, kPale, eng::Point(1, 0));
    m_count->setPosition(size.width - 2, 2);
    addChild(m_count, 2);
    // Anchored at its top edge just below the cell, so a long name wraps to the cell's width and
    // grows downwards.
    m_name = eng::LabelTTF::create("", "Arial", 9, eng::Size(size.width, 60), eng::TextHAlignment::Center);
    m_name->setColor(kPale);
    m_name->setAnchorPoint(eng::Point(0.5f, 1));
    m_name->setPosition(size.width / 2, -1);
    addChild(m_name, 2);
    return true;
}

void KvTUGoodItem::showPicture(const std::string& name, float scale) {
    if (m_picture) m_picture->removeFromParent();
    m_picture = pictureSprite(name);
    // A picture that cannot be made falls back to the empty frame, so m_picture can be used by the
    // lines below and by setHero.
    if (!m_picture) m_picture = frameSprite(kEmptyFrame);
    const eng::Size size = m_frame->getContentSize();
    m_picture->setPosition(size.width / 2, size.height / 2);
    m_picture->setScale(scale);
    m_frame->addChild(m_picture);
}

void KvTUGoodItem::setRes(const StageAward& reward) {
    // Rewards of type 13 skip the caching step, but their picture name is still tried in
    // showPicture.
    if (reward.type != 13 && !reward.pic.empty())
        KvRCManager::cacheResource(this, reward.pic.c_str(), nullptr, nullptr);
    showPicture(reward.pic, 1);
    m_count->setString(std::to_string(reward.num));
    m_name->setString(reward.name);
}

void KvTUGoodItem::setResNull() {
    showPicture(kEmptyFrame, 1);
    m_count->setString("");
    m_name->setString("");
}

void KvTUGoodItem::setHero(const std::string& name, const std::string& file) {
    if (!file.empty()) KvRCManager::cacheResource(this, file.c_str(), nullptr, nullptr);
    showPicture(file, 1);
    const eng::Size frame = m_frame->getContentSize();
    const eng::Size picture = m_picture->getContentSize();
    // Guards the divisions below. Each axis is scaled by itself to 80% of the frame: in a frame 40
    // wide, a picture 80 wide gets 40 * 0.8 / 80 = 0.4.
    if (picture.width > 0 && picture.height > 0) {
        m_picture->setScaleX(frame.width * 0.8f / picture.width);
        m_picture->setScaleY(frame.height * 0.8f / picture.height);
    }
    m_count->setString("");
    m_name->setString(name);
}

} // namespace Korvane
