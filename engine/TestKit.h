// The engine's test API. reset() gives every test the same clean engine: no scenes, schedules,
// actions or touch delegates, the IME detached and the keyboard closed, the pool drained, no sprite
// frames or textures cached, the default text metric, the test clock installed, sound and settings store
// empty in a fresh writable folder of their own, and the game's screen (a 960 x 640 frame, 480 x 320 design
// resolution with exact fit, content scale 2). Frames are stepped with a fixed dt that also advances the test
// clock; touches and keys are injected as the platform would send them. Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>

namespace eng {

class Scene;

class TestKit {
public:
    static constexpr double kClockStart = 1000.0;
    static constexpr long long kUnixStart = 1700000000; // 2023-11-14 22:13:20 UTC
    static constexpr float kFrame = 1.0f / 60;

    static void reset();
    // Runs at every reset, after the engine is clean: singletons outside the engine re-register here.
    static void addResetHook(const std::function<void()>& hook);

    // Runs the scene (replacing any) and steps one frame so that it has entered.
    static void runScene(Scene* scene);
    // Frames of dt seconds each; the test clock moves with them.
    static void step(int frames = 1, float dt = kFrame);
    // Steps frames until the time has passed.
    static void advance(float seconds, float dt = kFrame);

    // Touches in design points; a time stamp of 0 means the event carries none.
    static void touchBegin(int id, const Point& location, double timestamp = 0);
    static void touchMove(int id, const Point& location, double timestamp = 0);
    static void touchEnd(int id, const Point& location, double timestamp = 0);
    static void touchCancel(int id, const Point& location, double timestamp = 0);
    // Down and up at one point.
    static void tap(const Point& location, int id = 0);

    // Keyboard: text goes to the attached input delegate.
    static void typeText(const std::string& text);
    static void pressReturn() { typeText("\n"); }
    static void deleteBackward();
    // Raise the keyboard's will/did show notifications with its height, or will/did hide (height 0).
    static void keyboardShow(float height);
    static void keyboardHide();

    // The writable folder made for this test, ending with "/"; removed at the next reset.
    static std::string writableFolder();
};

} // namespace eng
