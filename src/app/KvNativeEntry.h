// The library's platform entry points: the VM's load entry and the renderer's natives (surface
// initialisation, one frame, touches, pause, resume, paths). The renderer calls them on its GL thread, the
// one thread that runs the game.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeInit(JNIEnv* env, jclass cls,
                                                                            jint width, jint height);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeRender(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeOnPause(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeOnResume(JNIEnv* env, jclass cls);
// The packaged assets folder and the writable folder, before the initialisation.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeSetPaths(JNIEnv* env, jclass cls,
                                                                                jstring assets,
                                                                                jstring writable);
// One finger, in surface pixels with the origin at the top left.
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesBegin(JNIEnv* env, jclass cls,
                                                                                    jint id, jfloat x,
                                                                                    jfloat y);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesMove(JNIEnv* env, jclass cls,
                                                                                   jint id, jfloat x,
                                                                                   jfloat y);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesEnd(JNIEnv* env, jclass cls,
                                                                                  jint id, jfloat x,
                                                                                  jfloat y);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeTouchesCancel(JNIEnv* env, jclass cls,
                                                                                     jint id, jfloat x,
                                                                                     jfloat y);
// One line on the engine's state, for the host's log.
// The soft keyboard's typing into the attached text field (nothing without one).
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeInsertText(JNIEnv* env, jclass cls,
                                                                                  jstring text);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeDeleteBackward(JNIEnv* env,
                                                                                      jclass cls);
JNIEXPORT jstring JNICALL Java_com_lumvarex_brovsorvel_GameRenderer_nativeStatus(JNIEnv* env, jclass cls);
}
