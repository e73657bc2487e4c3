// The renderer's natives in the game library: what the platform's GL thread calls on it.
package com.lumvarex.brovsorvel;

final class GameRenderer {
    private GameRenderer() {}

    static native void nativeSetPaths(String assets, String writable);

    static native void nativeInit(int width, int height);

    static native void nativeRender();

    static native void nativeOnPause();

    static native void nativeOnResume();

    // One finger, in surface pixels with the origin at the top left.
    static native void nativeTouchesBegin(int id, float x, float y);

    static native void nativeTouchesMove(int id, float x, float y);

    static native void nativeTouchesEnd(int id, float x, float y);

    static native void nativeTouchesCancel(int id, float x, float y);

    // What the soft keyboard types into the field that has the focus: a text, or one character erased.
    static native void nativeInsertText(String text);

    static native void nativeDeleteBackward();

    static native String nativeStatus();
}
