/*
 * Holds references to two scenes, draws them itself, as they are not added as its children, and
 * passes enter, exit and clean-up on to them. A subclass's actions call hideOutShowIn and finish;
 * finish resets both scenes and schedules setNewScene, which has the director replace the
 * transition. Touch dispatch goes off in onEnter and comes back on in onExit, so the two calls
 * must stay paired.
 */
#include "engine/TransitionScene.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/TouchDispatcher.h"

namespace eng {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    TransitionScene* transition = new TransitionScene();
    return eng::finishCreate(transition, transition->initWithDuration(duration, scene));
}

TransitionScene::~TransitionScene() {
    clearRef(_inScene);
    clearRef(_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    _duration = duration;
    setRef(_inScene, scene);
    setRef(_outScene, Director::instance()->getRunningScene());
    if (!_outScene) {
        // The first scene of a run fades in from nothing.
        Scene* empty = Scene::create();
        setRef(_outScene, empty);
    }
    // One scene in both roles would be entered and exited by the same transition.
    if (_outScene == _inScene) return false;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::instance()->getTouchDispatcher()->setDispatchEvents(false);
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::instance()->getTouchDispatcher()->setDispatchEvents(true);
    _outScene->onExit();
    _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (Director::instance()->isSendCleanupToScene()) _outScene->cleanup();
}

void TransitionScene::visit() {
    if (!isVisible()) return;
    if (isInSceneOnTop()) {
        _outScene->visit();
        _inScene->visit();
    } else {
        _inScene->visit();
        _outScene->visit();
    }
    // Own children come last, so that a subclass's layer, such as the fade's, covers both scenes.
    Scene::visit();
}

void TransitionScene::hideOutShowIn() {
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

void TransitionScene::finish() {
    _inScene->setVisible(true);
    // A transition's actions may have moved, scaled or turned either scene, so both go back to
    // neutral.
    _inScene->setPosition(Point());
    _inScene->setScale(1);
    _inScene->setRotation(0);
    _outScene->setVisible(false);
    _outScene->setPosition(Point());
    _outScene->setScale(1);
    _outScene->setRotation(0);
    // Switch in the next frame, outside the action that called us.
    scheduleOnce(&TransitionScene::setNewScene, 0);
}

void TransitionScene::setNewScene(float dt) {
    (void)dt;
    unschedule(&TransitionScene::setNewScene);
    Director* director = Director::instance();
    bool cleanup = director->isSendCleanupToScene();
    director->replaceScene(_inScene);
    // Replacing the transition must not clean up the incoming scene's state.
    director->setSendCleanupToScene(cleanup);
    // finish hid the outgoing scene; whoever still holds it gets it back visible.
    _outScene->setVisible(true);
}

} // namespace eng
