// The resource update layer.
#include "home/UpdateLayer.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpRoute.h"
#include "home/KvQrLoginPanel.h"
#include "model/SetFile.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

#include <sys/stat.h>

#include <cstdio>

namespace Korvane {

namespace {
// Both addresses are static, so one setUpdateUrls call holds for every layer started later. Empty
// text means not set.
std::string s_packageUrl;
std::string s_versionUrl;
} // namespace

// finishCreate is handed the result of init together with the new layer.
UpdateLayer* UpdateLayer::create() {
    auto* layer = new UpdateLayer();
    return eng::finishCreate(layer, layer->init());
}

void UpdateLayer::setUpdateUrls(const std::string& packageUrl, const std::string& versionUrl) {
    s_packageUrl = packageUrl;
    s_versionUrl = versionUrl;
}

// The zone's host is looked up at each call, so a zone chosen later is used by the next
// startUpdate. The two addresses fall back independently: setting just this one leaves the version
// address on the zone's host.
std::string UpdateLayer::packageUrl() {
    if (!s_packageUrl.empty()) return s_packageUrl;
    return KvHttpRoute::zoneBase(SetFile::instance()->domin) + "/res/update.zip";
}

std::string UpdateLayer::versionUrl() {
    if (!s_versionUrl.empty()) return s_versionUrl;
    return KvHttpRoute::zoneBase(SetFile::instance()->domin) + "/res/version.txt";
}

// The updater keeps a pointer to this layer as its delegate. It is cleared before the reference is
// given up, so an updater that lives on cannot report to a destroyed layer.
UpdateLayer::~UpdateLayer() {
    if (m_updater) m_updater->setDelegate(nullptr);
    eng::clearRef(m_updater);
}

// The order matters: createDownloadedDir fills m_path, which startUpdate hands to the updater.
bool UpdateLayer::init() {
    if (!eng::Layer::init()) return false;
    m_progress = nullptr;
    m_label = nullptr;
    dealOperating(false);
    createDownloadedDir();
    startUpdate();
    return true;
}

void UpdateLayer::dealOperating(bool enable) {
    if (auto* panel = dynamic_cast<KvQrLoginPanel*>(getParent())) panel->setLoginBtn(enable);
}

// A plain file of the same name does not pass the S_ISDIR test; mkdir then fails and is logged. A
// failure does not stop init, which starts the update anyway.
void UpdateLayer::createDownloadedDir() {
    m_path = eng::FileUtils::instance()->getWritablePath() + "brovRes";
    struct stat info {};
    if (stat(m_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
    if (mkdir(m_path.c_str(), 0777) != 0)
        eng::logError("UpdateLayer", "update: cannot create %s", m_path.c_str());
}

void UpdateLayer::startUpdate() {
    eng::clearRef(m_updater);
    m_updater = eng::AssetsManager::create(packageUrl(), versionUrl(), m_path);
    // This is the reference that clearRef gives back in the destructor or at the next startUpdate.
    m_updater->retain();
    std::printf("pathToSave == %s\n", m_path.c_str());
    // The delegate and the timeout are set before update() so that they hold from its first step.
    m_updater->setDelegate(this);
    m_updater->setConnectionTimeout(kConnectionTimeout);
    m_updater->update();
}

// The bar and label are made at the first report, so an update that reports no progress shows
// neither.
void UpdateLayer::onProgress(int percent) {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!m_progress) {
        m_progress = eng::LayerColor::create(eng::Color4B(60, 150, 255, 255), win.width, 4);
        m_progress->setAnchorPoint(eng::Point(0, 0));
        m_progress->ignoreAnchorPointForPosition(false);
        addChild(m_progress, 1000);
    }
    if (!m_label) {
        m_label = eng::LabelTTF::create("0%", "Helvetica-Bold", 8);
        m_label->setAnchorPoint(eng::Point(0, 0));
        m_label->setHorizontalAlignment(eng::TextHAlignment::Left);
        addChild(m_label, 1000);
    }
    // The product is a float, so no fraction is cut off: 50 percent of a 480 wide window gives
    // 240. The label is then placed at the bar's right end.
    float width = percent * win.width / 100;
    m_progress->setContentSize(eng::Size(width, 4));
    char text[20];
    std::snprintf(text, sizeof text, "%d%%", percent);
    m_label->setString(text);
    m_label->setPosition(eng::Point(m_progress->getPositionX() + width, 0));
}

void UpdateLayer::onSuccess() {
    // A new package may bring text tables that were missing so far.
    KvTextManage::instance()->onFilesChanged();
    finish();
}

void UpdateLayer::onError(eng::AssetsManager::ErrorCode code) {
    eng::logWarning("UpdateLayer", "update: ended with error %d, the login goes on", static_cast<int>(code));
    finish();
}

void UpdateLayer::finish() {
    // The updater reports once; a late second report must not post the player state twice.
    if (m_finished) return;
    // Set before the panel is called, so a report arriving during updateResOver also stops at the
    // check above.
    m_finished = true;
    if (m_progress) {
        m_progress->removeFromParent();
        m_progress = nullptr;
    }
    if (m_label) {
        m_label->removeFromParent();
        m_label = nullptr;
    }
    // Comes last, when the bar and label are already gone. With a parent of another type the cast
    // gives null and nothing is called.
    if (auto* panel = dynamic_cast<KvQrLoginPanel*>(getParent())) panel->updateResOver();
}

} // namespace Korvane
