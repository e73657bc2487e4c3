// The loading screen: picture, tip, self-running bar, and the half and completion notices.
#include "frame/KvLoading.h"

#include "frame/KvColors.h"
#include "frame/KvLoadingDelegate.h"
#include "frame/KvMarqueeSink.h"
#include "frame/KvRCManager.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include "engine/FileUtils.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

namespace Korvane {

// Shared by every loading screen. The flag is kept apart from the list because an empty list can
// also mean a read that failed or found no tips.
std::vector<std::string> KvLoading::s_tips;
bool KvLoading::s_tipsLoaded = false;

namespace {

const char* const kPackagedTips = "assets/tipsconfig.xml";
const char* const kTipsCopy = "tipsconfig.xml";

// Copies the packaged file; a copy that cannot be created leaves any earlier one in place.
void copyPackagedTips(const std::string& copy) {
    std::vector<unsigned char> bytes;
    // A failed read leaves no bytes, yet the copy is still opened for writing and so truncated:
    // the tips then come up empty rather than from an earlier run's copy.
    if (!eng::FileUtils::instance()->getData(kPackagedTips, bytes)) bytes.clear();
    std::FILE* file = std::fopen(copy.c_str(), "wb");
    if (!file) {
        eng::logError("KvLoading", "open file = %s failed \n", copy.c_str());
        return;
    }
    // An empty vector may hand out a null data pointer, so fwrite is skipped and counts as
    // success.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first in the test so that it runs even after a short write. Buffered bytes may
    // reach the disk only here, so its result counts as well.
    if (std::fclose(file) != 0 || !written) eng::logWarning("KvLoading", "writing %s failed", copy.c_str());
}

} // namespace

void KvLoading::reset() {
    s_tips.clear();
    s_tipsLoaded = false;
}

void KvLoading::loadTipXml() {
    if (s_tipsLoaded) return;
    // Set before the work, so a failed read is not tried again for each new screen; only reset()
    // allows another.
    s_tipsLoaded = true;
    const std::string copy = eng::FileUtils::instance()->getWritablePath() + kTipsCopy;
    copyPackagedTips(copy);
    tinyxml2::XMLDocument document;
    if (document.LoadFile(copy.c_str()) != tinyxml2::XML_SUCCESS) {
        eng::logWarning("KvLoading", "no loading tips in %s", copy.c_str());
        return;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // Takes each child element of the root whatever its name. One without text still adds an empty
    // tip, which can be drawn like the others.
    for (const tinyxml2::XMLElement* tip = root ? root->FirstChildElement() : nullptr; tip;
         tip = tip->NextSiblingElement())
        s_tips.push_back(tip->GetText() ? tip->GetText() : "");
}

KvLoading* KvLoading::creat() {
    auto* loading = new KvLoading();
    return eng::finishCreate(loading, loading->init());
}

KvLoading::~KvLoading() {
    // The bar points back at this screen; if something else still holds the bar, its next notice
    // would reach a destroyed object.
    if (m_rateLayer) m_rateLayer->m_delegate = nullptr;
    KvRCManager::releaseResources(this, false);
}

bool KvLoading::init() {
    if (!KvDialogPanel::init()) return false;
    // Both resources are registered under this, the same key the destructor hands to
    // releaseResources.
    KvRCManager::cacheResource(this, "loading.pvr.ccz", "loading.plist", nullptr);
    KvRCManager::cacheResource(this, "loading_ground.jpg", nullptr, nullptr);
    const eng::Size& panel = getContentSize();

    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), panel.width, panel.height);
    black->ignoreAnchorPointForPosition(false);
    black->setAnchorPoint(eng::Point(0.5f, 0.5f));
    black->setPosition(panel.width / 2, panel.height / 2);
    addChild(black, -1);

    m_container = eng::Node::create();
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(eng::Point(0.5f, 0.5f));
    if (KvSprite* ground = KvSprite::spriteWithFile("loading_ground.jpg")) {
        const eng::Size& size = ground->getContentSize();
        m_container->setContentSize(size);
        ground->setPosition(size.width / 2, size.height / 2);
        m_container->addChild(ground);
    }
    m_container->setPosition(panel.width / 2, panel.height / 2);
    addChild(m_container);
    // Read only after the picture has set the container's size, since the tip and the bar are
    // centred on its width.
    const eng::Size& box = m_container->getContentSize();

    loadTipXml();
    // The empty test also guards the modulo against zero. lrand48 is never negative, so the index
    // stays in range: with 5 tips, a draw of 12 picks index 2.
    const std::string tip = s_tips.empty() ? std::string() : s_tips[lrand48() % s_tips.size()];
    m_tipLabel = eng::LabelTTF::create(tip, "Arial", 14);
    m_tipLabel->setColor(kColorYellow);
    m_tipLabel->setAnchorPoint(eng::Point(0.5f, 0));
    m_tipLabel->setPosition(box.width / 2, 25);
    m_container->addChild(m_tipLabel);

    m_rateLayer = KvUIRateLayer::ratelayerWithFrameName("loading_2.png", "loading_1.png", 0, 0);
    if (!m_rateLayer) return false;
    m_rateLayer->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_rateLayer->setPosition(box.width / 2, 70);
    m_rateLayer->setLabel("Arial", 14, kColorYellow, 1);
    if (eng::LabelTTF* percent = m_rateLayer->getLabel())
        percent->setPosition(percent->getPositionX() + 15, percent->getPositionY() - 10);
    m_rateLayer->m_delegate = this;
    m_container->addChild(m_rateLayer);
    return true;
}

void KvLoading::setAutoLoad(float unused, unsigned char from, unsigned char to) {
    (void)unused;
    // The notice flags are not cleared here, so a second run on the same screen repeats neither
    // notice.
    if (m_rateLayer) m_rateLayer->setAutoLoad(from, to);
}

void KvLoading::reportHalf() {
    if (m_halfReported) return;
    // Set before the call, so an owner that moves the bar from inside its notice cannot be told
    // twice.
    m_halfReported = true;
    if (m_delegate) m_delegate->onLoadingHalf(this);
}

void KvLoading::onRateHalf(KvUIRateLayer* layer) {
    (void)layer;
    // The owner may drop the last reference during the notice; this one keeps the screen alive
    // until the call is back.
    retain();
    reportHalf();
    release();
}

void KvLoading::onRateCompleted(KvUIRateLayer* layer) {
    (void)layer;
    if (m_completed) return;
    m_completed = true;
    // The owner may drop its reference or remove the screen while it is told.
    retain();
    // An owner builds its next scene at the half point: it must have had it before the end.
    reportHalf();
    // The delegate is read again after the half notice, so an owner that cleared it there is not
    // called.
    if (m_delegate) m_delegate->onLoadingCompleted(this);
    if (m_rateLayer) m_rateLayer->stopAuto();
    removeFromParentAndCleanup(true);
    // Comes last, because it may destroy the screen; no member may be touched after it.
    release();
}

void KvLoading::onEnterTransitionDidFinish() {
    KvDialogPanel::onEnterTransitionDidFinish();
    // Waits for the transition to end, and does nothing when no banner is installed.
    if (KvMarqueeSink* marquee = KvMarqueeSink::slot().get()) marquee->hide();
}

void KvLoading::onButtonClick(KvButton* button) {
    KvDialogPanel::onButtonClick(button);
}

} // namespace Korvane
