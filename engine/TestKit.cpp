/*
 * Puts the engine's shared objects into a known state for a test and then drives them by hand.
 * TestKit::reset comes first: it clears the singletons, fixes the view, the scale and the clock,
 * and gives the test a writable folder of its own. After that a test shows a scene, runs frames
 * with step or advance, and sends touches, text and keyboard notices straight to the dispatchers.
 * The only state kept here is the folder's path, which the next reset or the end of the process
 * uses to remove it.
 */
#include "engine/TestKit.h"

#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/IMEDelegate.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextMetric.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace eng {

namespace {

struct KitState {
    std::string folder;
};

KitState& state() {
    // Allocated once and not destroyed, so the path can still be read when removeLastFolder runs
    // at exit.
    static KitState* s = new KitState();
    return *s;
}

void removeFolder(const std::string& folder) {
    if (folder.empty()) return;
    // With an error code the removal reports failure without throwing, which matters in a handler
    // run at exit.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

void removeLastFolder() {
    removeFolder(state().folder);
}

std::string makeFolder() {
    // The exit handler is registered once however many resets follow; it reads the path at exit
    // and so removes only the last folder, the earlier ones having gone in reset.
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(removeLastFolder);
    }
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "kv-engine-test-XXXXXX").string();
    // A writable copy ending in a zero, because mkdtemp replaces the X characters in place.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        logError("TestKit", "cannot make a writable folder for the test");
        return std::string();
    }
    // Ending with a separator, so a name joined to it lands inside.
    return std::string(buffer.data()) + "/";
}

// Shared by the four touch calls: handle selects the dispatcher's method, which gets a list
// holding just this one touch.
void touch(void (TouchDispatcher::*handle)(const std::vector<TouchInput>&), int id, const Point& location,
           double timestamp) {
    TouchInput input;
    input.id = id;
    input.location = location;
    input.timestamp = timestamp;
    (Director::instance()->getTouchDispatcher()->*handle)({input});
}

} // namespace

void TestKit::reset() {
    Director* director = Director::instance();
    director->reset();
    AutoreleasePool::instance().drain();
    // Emptied rather than destroyed: code may keep the cache it asked for across tests.
    SpriteFrameCache::instance()->removeSpriteFrames();
    TextureCache::instance()->removeAllTextures();
    TextMetric::install(nullptr);
    IMEDispatcher::instance()->reset();

    GLView* view = GLView::sharedOpenGLView();
    view->reset();
    // The frame is twice the design size in both directions (960 / 480 and 640 / 320), matching
    // the content scale of 2 set below: a picture 64 pixels wide measures 32 points.
    view->setFrameSize(960, 640);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
    director->setOpenGLView(view);
    director->setContentScaleFactor(2.0f);

    Clock::installTestClock(kClockStart, kUnixStart);
    AudioEngine::instance()->reset();

    // The settings store's writer ends its write and drops what is pending before the last test's
    // folder goes: a write landing in the folder while it is removed would keep it on disk.
    UserDefault::instance()->purge();
    KitState& s = state();
    removeFolder(s.folder);
    s.folder = makeFolder();
    FileUtils* files = FileUtils::instance();
    files->setSearchPaths({});
    files->setSearchResolutionsOrder({});
    files->setSearchWritableFirst(false);
    // Skipped when no folder could be made, so the writable path is then not changed here.
    if (!s.folder.empty()) files->setWritablePath(s.folder);

    // Run near the end, so hooks already find the new view, clock, search paths and folder.
    ResetHooks::runAll();
    // What the hooks made on the way (texts read again, say) goes now, not into the next test's pool.
    AutoreleasePool::instance().drain();
}

void TestKit::addResetHook(const std::function<void()>& hook) {
    ResetHooks::add(hook);
}

void TestKit::runScene(Scene* scene) {
    Director* director = Director::instance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // One frame runs before returning, so a test looks at the scene after a step and not before
    // the first.
    step(1);
}

void TestKit::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Director::instance()->step(dt);
    }
}

void TestKit::advance(float seconds, float dt) {
    // A step of zero or less would never reach the requested time.
    if (dt <= 0) return;
    double done = 0;
    // The small margin absorbs rounding: 1 second in steps of 0.01f adds up to slightly less than
    // 1 after 100 steps and would otherwise run a 101st. Time that is not a multiple of dt is
    // rounded up, so 0.25 in steps of 0.1 runs 3 frames.
    while (done + 1e-6 < seconds) {
        step(1, dt);
        done += dt;
    }
}

void TestKit::touchBegin(int id, const Point& location, double timestamp) {
    touch(&TouchDispatcher::handleTouchesBegin, id, location, timestamp);
}

void TestKit::touchMove(int id, const Point& location, double timestamp) {
    touch(&TouchDispatcher::handleTouchesMove, id, location, timestamp);
}

void TestKit::touchEnd(int id, const Point& location, double timestamp) {
    touch(&TouchDispatcher::handleTouchesEnd, id, location, timestamp);
}

void TestKit::touchCancel(int id, const Point& location, double timestamp) {
    touch(&TouchDispatcher::handleTouchesCancel, id, location, timestamp);
}

// Both events arrive in the same frame, as no step runs between them; a test that needs a held
// touch calls touchBegin, step and touchEnd itself.
void TestKit::tap(const Point& location, int id) {
    touchBegin(id, location);
    touchEnd(id, location);
}

void TestKit::typeText(const std::string& text) {
    // The length is in bytes, so a character that takes two bytes in UTF-8 counts as 2.
    IMEDispatcher::instance()->dispatchInsertText(text.c_str(), static_cast<int>(text.size()));
}

void TestKit::deleteBackward() {
    IMEDispatcher::instance()->dispatchDeleteBackward();
}

void TestKit::keyboardShow(float height) {
    Size win = Director::instance()->getWinSize();
    IMEKeyboardNotificationInfo info;
    // The keyboard slides up from just below the window: with a height of 200 in a 480 by 320
    // window it begins at y -200 and ends at y 0, 480 wide. Both notices carry the same rects and
    // follow each other without a frame between them.
    info.begin = Rect(0, -height, win.width, height);
    info.end = Rect(0, 0, win.width, height);
    IMEDispatcher::instance()->dispatchKeyboardWillShow(info);
    IMEDispatcher::instance()->dispatchKeyboardDidShow(info);
}

void TestKit::keyboardHide() {
    Size win = Director::instance()->getWinSize();
    IMEKeyboardNotificationInfo info;
    // Hiding reports zero height at both ends, so a listener cannot learn from it how tall the
    // keyboard was.
    info.begin = Rect(0, 0, win.width, 0);
    info.end = Rect(0, 0, win.width, 0);
    IMEDispatcher::instance()->dispatchKeyboardWillHide(info);
    IMEDispatcher::instance()->dispatchKeyboardDidHide(info);
}

std::string TestKit::writableFolder() {
    // Ends with a slash, or is empty when no folder could be made. The path holds until the next
    // reset, which removes the folder.
    return state().folder;
}

} // namespace eng
