#include "app/KvApplication.h"

#include "app/KvWiring.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvNetConnection.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvFirstScene.h"
#include "model/UserData.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace Korvane {

const eng::Size KvApplication::resourceSize(480, 320);
const eng::Size KvApplication::mediumSize(960, 640);
const eng::Size KvApplication::largeSize(1024, 768);
const eng::Size KvApplication::extraLargeSize(2048, 1536);
const eng::Size KvApplication::designSize(480, 320);

namespace {
KvApplication* s_application = nullptr;
}

KvApplication* KvApplication::sharedApplication() {
    return s_application;
}

void KvApplication::nativeInit(int width, int height) {
    eng::Director* director = eng::Director::instance();
    if (director->getOpenGLView()) return;
    eng::GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // One object for the whole process, even if the view is ever taken away and set again.
    if (!s_application) s_application = new KvApplication();
    s_application->run();
}

bool KvApplication::applicationDidFinishLaunching() {
    installSeams();
    eng::Director* director = eng::Director::instance();
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 60);
    eng::FileUtils::instance()->setSearchPaths({"iphone"});
    director->setContentScaleFactor(2.0f * (resourceSize.height / designSize.height));
    view->setDesignResolutionSize(designSize.width, designSize.height, eng::ResolutionPolicy::ExactFit);
    KvRCManager::loadBaseUIResource();
    director->runWithScene(KvFirstScene::scene());
    eng::logInfo("KvApplication", "application: launched at %.0f x %.0f", view->getFrameSize().width,
                 view->getFrameSize().height);
    return true;
}

void KvApplication::applicationDidEnterBackground() {
    // A paused app may be killed without another word: what the settings store holds goes to disk now.
    eng::UserDefault::instance()->flushPending();
    eng::Director::instance()->pause();
    eng::AudioEngine::instance()->pauseBackgroundMusic();
    eng::AudioEngine::instance()->pauseAllEffects();
}

void KvApplication::applicationWillEnterForeground() {
    eng::Director::instance()->resume();
    eng::AudioEngine::instance()->resumeBackgroundMusic();
    eng::AudioEngine::instance()->resumeAllEffects();
    UserData* user = UserData::instance();
    if (!user->isInGame()) return;
    user->getInterface();
    // The chat link may have gone stale in the background: close it if it was up, then fetch a fresh
    // configuration, whose reply reconnects and logs in again.
    KvNetMonitor* monitor = KvNetMonitor::sharedNetMonitor();
    if (monitor->NetGetUserIsLogin()) KvNetConnection::sharedConnection()->disconnectInitiative();
    monitor->getChatConfig();
}

} // namespace Korvane
