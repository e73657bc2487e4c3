/*
 * Edits to the scene stack only note what comes next, in _nextScene or, once the stack is empty,
 * in _purgePending; drawFrame acts on that note before anything else in a frame. The running scene
 * holds a reference of its own besides the stack's, so a scene popped in mid-frame lives on until
 * the switch. mainLoop and step differ in where dt comes from and then share drawFrame.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/DrawRecorder.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionScene.h"

namespace eng {

namespace {
const Size kDefaultWinSize(480, 320);
} // namespace

Director* Director::instance() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()),
      _touchDispatcher(new TouchDispatcher()) {}

void Director::setOpenGLView(GLView* view) {
    _view = view;
}

void Director::setContentScaleFactor(float scale) {
    if (scale <= 0) {
        logWarning("Director", "content scale %f refused", static_cast<double>(scale));
        return;
    }
    _contentScaleFactor = scale;
}

Size Director::getWinSize() const {
    // A view whose design size has a zero side, such as 480 x 0, counts as having none.
    if (_view) {
        Size size = _view->getDesignResolutionSize();
        if (size.width > 0 && size.height > 0) return size;
    }
    return kDefaultWinSize;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (_runningScene) {
        logWarning("Director", "runWithScene while a scene runs: replacing it");
        replaceScene(scene);
        return;
    }
    // pushScene only queues the scene; switching here as well makes it enter before this call
    // returns.
    pushScene(scene);
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the old top is released, so replacing a scene with itself cannot destroy it.
    scene->retain();
    _sceneStack.back()->release();
    _sceneStack.back() = scene;
    _sendCleanupToScene = true;
    _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // A push after the last pop, within one frame, cancels the pending purge; the running scene
    // then leaves through the ordinary switch.
    _purgePending = false;
    // The covered scene stays on the stack to come back later, so it exits without cleanup.
    _sendCleanupToScene = false;
    scene->retain();
    _sceneStack.push_back(scene);
    _nextScene = scene;
}

void Director::popScene() {
    if (_sceneStack.empty()) return;
    _sceneStack.back()->release();
    _sceneStack.pop_back();
    if (_sceneStack.empty()) {
        // Nothing left to show: the next frame takes the running scene off.
        _purgePending = true;
        _nextScene = nullptr;
        return;
    }
    // With A and B stacked and B running, A becomes next and B, now off the stack, is cleaned up
    // as it leaves.
    _sendCleanupToScene = true;
    _nextScene = _sceneStack.back();
}

void Director::popToRootScene() {
    while (_sceneStack.size() > 1) {
        _sceneStack.back()->release();
        _sceneStack.pop_back();
    }
    if (_sceneStack.empty()) return;
    _sendCleanupToScene = true;
    _nextScene = _sceneStack.back();
    // The root already runs, so a push still waiting is dropped and no switch takes place.
    if (_nextScene == _runningScene) _nextScene = nullptr;
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    // Cleared before the callbacks below, so a scene change they ask for stays queued for a later
    // frame.
    _nextScene = nullptr;
    if (!next || next == _runningScene) return;
    bool runningIsTransition = dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
    // A transition takes over the old scene's exit and the new scene's entry itself.
    if (!nextIsTransition && _runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        if (_sendCleanupToScene) _runningScene->cleanup();
    }
    Scene* old = _runningScene;
    // The new scene is retained before the old one is released, since that release may destroy the
    // old scene and whatever it holds.
    next->retain();
    _runningScene = next;
    if (old) old->release();
    // A scene that follows a transition was entered while the transition ran; entering it here
    // would run onEnter twice.
    if (!runningIsTransition) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

void Director::purgeScenes() {
    Scene* running = _runningScene;
    // Both pointers are cleared first, so exit callbacks that ask the director find no running
    // scene.
    _runningScene = nullptr;
    _nextScene = nullptr;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    std::vector<Scene*> stack;
    stack.swap(_sceneStack);
    for (Scene* scene : stack)
        scene->release();
}

void Director::pause() {
    if (_paused) return;
    _paused = true;
}

void Director::resume() {
    if (!_paused) return;
    _paused = false;
    // Frames may have stopped during the pause; a zero dt keeps that gap from reaching schedules
    // and actions as one huge step.
    _nextDeltaTimeZero = true;
}

void Director::mainLoop() {
    double now = Clock::monotonic();
    float dt = 0;
    if (_nextDeltaTimeZero) {
        _nextDeltaTimeZero = false;
    } else {
        // Subtracted as doubles and only then narrowed, because a large clock reading in a float
        // would lose the few milliseconds between frames.
        dt = static_cast<float>(now - _lastUpdate);
        if (dt < 0) dt = 0;
    }
    _lastUpdate = now;
    drawFrame(dt);
}

void Director::step(float dt) {
    // A stepped frame is dt seconds of the test clock too, so that everything timed by the clock
    // (the request channel's time-out) sees the frames pass. The real clock is not moved.
    if (dt > 0) Clock::advance(dt);
    // Read after the advance, so a mainLoop that follows does not count the stepped time again.
    _lastUpdate = Clock::monotonic();
    _nextDeltaTimeZero = false;
    drawFrame(dt < 0 ? 0 : dt);
}

void Director::drawFrame(float dt) {
    _deltaTime = dt;
    if (_purgePending) {
        _purgePending = false;
        purgeScenes();
    }
    if (_nextScene) setNextScene();
    if (!_paused) {
        _scheduler->update(dt);
        _actionManager->update(dt);
    }
    DrawRecorder& recorder = DrawRecorder::instance();
    recorder.clear();
    recorder.setCurrentTransform(AffineTransform::identity());
    // Each walk starts with culling off, in world space, whatever the previous one left behind.
    recorder.setCullBox(false, Rect());
    if (_runningScene) _runningScene->visit();
    ++_totalFrames;
    // Drained last, so objects autoreleased during the updates or the visit stay valid until the
    // frame is recorded.
    AutoreleasePool::instance().drain();
}

void Director::reset() {
    _purgePending = false;
    // Scenes exit first, while the scheduler, actions and dispatcher still hold their entries;
    // what remains is then swept out. Those three objects are emptied, not replaced, so pointers
    // to them stay good.
    purgeScenes();
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _touchDispatcher->removeAllDelegates();
    _touchDispatcher->resetTouches();
    _touchDispatcher->setDispatchEvents(true);
    _view = nullptr;
    _animationInterval = 1.0 / 60;
    _contentScaleFactor = 1;
    _sendCleanupToScene = false;
    _paused = false;
    _nextDeltaTimeZero = true;
    _deltaTime = 0;
    _totalFrames = 0;
    DrawRecorder::instance().clear();
}

} // namespace eng
