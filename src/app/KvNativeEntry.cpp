/*
 * Passes the Java renderer's native calls on to the application object and the engine's shared
 * objects, and keeps no state of its own. The load entry gives the VM to the bridge,
 * nativeSetPaths names the folders, and nativeInit launches the game. The paths have to come
 * before nativeInit because the launch loads the base interface art. From then on nativeRender
 * drives the main loop, while touches, typing, pause and resume arrive as separate calls between
 * frames.
 */
#include "app/KvNativeEntry.h"

#include "app/KvApplication.h"
#include "frame/KvJavaBridge.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <cstdio>
#include <string>

extern "C" {

// Runs while the library is being loaded, so the bridge holds the VM before the renderer's natives
// are used. The returned number is the JNI version the library asks for; a VM that does not
// support it refuses the load.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    Korvane::KvJavaBridge::setJavaVM(vm);
    return Korvane::KvJavaBridge::kJniVersion;
}

// The surface's pixel size becomes the GL view's frame size; the design size stays 480 x 320
// whatever the surface measures.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                            jint height) {
    Korvane::KvApplication::nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeRender(JNIEnv*, jclass) {
    eng::Director::instance()->mainLoop();
}

// A pause can arrive before nativeInit has created the application; it is then ignored.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (Korvane::KvApplication* app = Korvane::KvApplication::sharedApplication())
        app->applicationDidEnterBackground();
}

// Resuming can also refresh the user's data and the chat link, so it does network work and not
// just an unpause; before nativeInit it does nothing.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (Korvane::KvApplication* app = Korvane::KvApplication::sharedApplication())
        app->applicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeSetPaths(JNIEnv* env, jclass,
                                                                                jstring assets,
                                                                                jstring writable) {
    std::string assetsDir = Korvane::jstringTostring(env, assets, 4096);
    std::string writableDir = Korvane::jstringTostring(env, writable, 4096);
    eng::FileUtils::instance()->setAssetsRoot(assetsDir);
    eng::FileUtils::instance()->setWritablePath(writableDir);
}

// The view takes parallel arrays and a count, while Java reports one finger per call, so each
// array has one element: finger 1 at (30, 40) becomes ids {1}, xs {30}, ys {40}. The id ties the
// later moves and the end to this touch.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                    jfloat x, jfloat y) {
    int ids[1] = {id};
    float xs[1] = {x};
    float ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesBegin(1, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesMove(JNIEnv*, jclass, jint id,
                                                                                   jfloat x, jfloat y) {
    int ids[1] = {id};
    float xs[1] = {x};
    float ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesMove(1, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                                  jfloat x, jfloat y) {
    int ids[1] = {id};
    float xs[1] = {x};
    float ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesEnd(1, ids, xs, ys);
}

// A cancel means the system took the touch away, so it goes to its own handler and does not count
// as a lifted finger.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint id,
                                                                                     jfloat x, jfloat y) {
    int ids[1] = {id};
    float xs[1] = {x};
    float ys[1] = {y};
    eng::GLView::sharedOpenGLView()->handleTouchesCancel(1, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeInsertText(JNIEnv* env, jclass,
                                                                                  jstring text) {
    // A keyboard sends a few characters at a time; a longer paste is cut rather than refused.
    std::string typed = Korvane::jstringTostring(env, text, 4096);
    // The length is in bytes, which can be more than the number of characters typed.
    if (!typed.empty())
        eng::IMEDispatcher::instance()->dispatchInsertText(typed.c_str(), static_cast<int>(typed.size()));
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    eng::IMEDispatcher::instance()->dispatchDeleteBackward();
}

// Can be called before the launch: without a running scene the line says "scene=none children=0".
JNIEXPORT jstring JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeStatus(JNIEnv* env, jclass) {
    eng::Director* director = eng::Director::instance();
    eng::Scene* scene = director->getRunningScene();
    // snprintf never writes past the buffer; a longer line would be cut to 255 characters.
    char line[256];
    std::snprintf(line, sizeof line, "frames=%u paused=%d scene=%s children=%zu scale=%.1f win=%.0fx%.0f",
                  director->getTotalFrames(), director->isPaused() ? 1 : 0, scene ? "running" : "none",
                  scene ? scene->getChildren().size() : static_cast<std::size_t>(0),
                  director->getContentScaleFactor(), director->getWinSize().width,
                  director->getWinSize().height);
    return Korvane::CStr2Jstring(env, line);
}
}
