/*
 * Shows one line of story dialogue at a time in a fixed 480 by 200 box. Building it creates the
 * labels and a default portrait but leaves most parts unplaced; each call to setSpeech then swaps
 * the portrait, fills in the texts and moves everything to the speaker's side. The box has to be
 * given a line before it is shown.
 */
#include "battle/KvLarkLayer.h"

#include "battle/KvFightArt.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/KvTellRes.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvSprite.h"
#include "ui/KvUTF8Char.h"

#include "engine/FileUtils.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

KvLarkLayer* KvLarkLayer::create() {
    KvLarkLayer* box = new KvLarkLayer();
    return eng::finishCreate(box, box->init());
}

KvLarkLayer::~KvLarkLayer() {
    // Every portrait was cached with this box as its owner, so one call lets go of them all.
    KvRCManager::releaseResources(this, false);
}

bool KvLarkLayer::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(480, 200));
    if (KvSprite* background = KvFightArt::addFrame(this, "tell_bg.png", eng::Point(240, 0)))
        background->setAnchorPoint(eng::Point(0.5f, 0));
    m_content = eng::LabelTTF::create("", "Arial", 14, eng::Size(250, 80), eng::TextHAlignment::Left);
    m_content->setAnchorPoint(eng::Point(0, 1));
    addChild(m_content, 1);
    m_nameBackground = KvFightArt::addFrame(this, "tell_namebg.png", eng::Point());
    m_tip = KvFightArt::addFrame(this, "tell_tip.png", eng::Point());
    m_name = eng::LabelTTF::create("", "Arial", 12);
    m_name->setColor(eng::Color3B(243, 234, 160));
    addChild(m_name, 1);
    KvTextManage* texts = KvTextManage::instance();
    const std::string hint =
        std::string(texts->get("common_CN.json", "Click")) + texts->get("common_CN.json", "Continue");
    m_continue = eng::LabelTTF::create(hint, "Arial", 12);
    m_continue->setColor(eng::Color3B(0, 255, 0));
    addChild(m_continue, 1);
    showPortrait(kDefaultPortrait);
    // The hint bobs only once it stands in its place.
    return true;
}

// The old sprite goes first, and the pointer is cleared with it. The new one may be null when its
// frame cannot be made, so users of m_portrait check it.
void KvLarkLayer::showPortrait(const char* picture) {
    if (m_portrait) {
        m_portrait->removeFromParent();
        m_portrait = nullptr;
    }
    m_portraitName = picture;
    KvRCManager::cacheResource(this, picture, nullptr, nullptr);
    m_portrait = KvFightArt::addFrame(this, picture, eng::Point());
}

void KvLarkLayer::setSpeech(const KvTellRes& line) {
    const std::string full = eng::FileUtils::instance()->fullPathForFilename(line.pic);
    // A line without a picture, or with one whose file does not exist, falls back to the default
    // portrait.
    const bool found = !line.pic.empty() && KvRCHelper::fileIsExist(full.c_str());
    showPortrait(found ? line.pic.c_str() : kDefaultPortrait);
    m_name->setString(line.talker);
    m_content->setString(line.content);
    const bool left = line.pos == 1;
    // The label hangs from its top left corner, so this is the text's top edge. Characters are
    // counted, not bytes: 34 start at 67, 35 or more start higher, at 80.
    const float contentY = KvUTF8Char::getUTF8CharCount(line.content.c_str()) < 35 ? 67 : 80;
    const eng::Point nameAt = left ? eng::Point(167, 100) : eng::Point(303, 100);
    if (m_portrait) m_portrait->setPosition(left ? eng::Point(35, 100) : eng::Point(425, 100));
    if (m_nameBackground) {
        m_nameBackground->setFlipX(!left);
        m_nameBackground->setPosition(nameAt);
    }
    if (m_tip) {
        // The float started for the previous line is stopped first, or it would go on moving the
        // arrow away from its new place.
        m_tip->stopAllActions();
        m_tip->setPosition(left ? eng::Point(400, 30) : eng::Point(50, 30));
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_tip, 3);
    }
    m_continue->setPosition(left ? eng::Point(400, 15) : eng::Point(50, 15));
    m_name->setPosition(nameAt);
    m_content->setPosition(left ? 140.0f : 80.0f, contentY);
}

} // namespace Korvane
