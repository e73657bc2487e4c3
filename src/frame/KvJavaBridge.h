// The library's calls into the app's Java class (store channel, payment, web pages, app names and
// the two text services the native side leaves to Java), and the conversions they use. Called on the
// frame thread, which the VM has attached. A missing VM, class or method, or a Java exception, gives
// an empty result and one log line, never a pending exception.
#pragma once

#include "frame/KvJavaBridgeDelegate.h"
#include "frame/KvSeamSlot.h"

#include <jni.h>

#include <cstddef>
#include <string>

namespace Korvane {

class KvJavaBridge {
public:
    // The JNI version every environment is asked for.
    static constexpr jint kJniVersion = JNI_VERSION_1_4;
    // Sizes of the buffers texts coming back from Java are copied through (NUL included).
    static constexpr std::size_t kShortText = 128;
    static constexpr std::size_t kLongText = 65535;

    // Kept for the life of the process; set when the library is loaded.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, or null when there is no VM or the thread is not attached.
    static JNIEnv* getEnv();
    // The class lookup name, as the app's class is known to the VM.
    static const char* className();
    // Where initOK, severLoginOk and logOut go; filled by the home layer's seams.
    static KvSeamSlot<KvJavaBridgeDelegate>& callbacks();
};

// UTF-8 in, a new local Java string out (null for a null text or when the VM is out of memory).
// Invalid bytes become U+FFFD, four-byte sequences surrogate pairs.
jstring CStr2Jstring(JNIEnv* env, const char* text);
// The Java string as UTF-8, cut at the last whole character that fits a buffer of `buffer` bytes
// (NUL included). Null gives "".
std::string jstringTostring(JNIEnv* env, jstring text, std::size_t buffer = KvJavaBridge::kShortText);
// Length of the longest prefix of text[0, length) that ends on a whole UTF-8 character and leaves
// room for a NUL in `buffer` bytes.
std::size_t utf8CutLength(const char* text, std::size_t length, std::size_t buffer);

void openURL(std::string url);
void clickShareBt();
std::string getPackageName();
std::string getVersionName();
std::string getChinaString(std::string text);
std::string getRegExString(std::string text, std::string pattern);
std::string getUserId();
void initSdk();
void loginSdk();
void loginOff();
void startPaySdk(int userId);
void openUserCenter();
void officialWebsite();
void officialBBS();
void submitData(int a, int b, int c, std::string text);
void logCpp(std::string text);
// The settings window's logout, for the Java side; nothing native calls it.
void logOut();

// What the Java class calls back, once converted.
void severLoginOk(const std::string& zoneName, const std::string& zoneUrl, const std::string& account,
                  const std::string& password);
void initOK();

} // namespace Korvane

extern "C" {
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GetMessage_severLoginOk(JNIEnv* env, jclass cls,
                                                                            jstring zoneName, jstring zoneUrl,
                                                                            jstring account,
                                                                            jstring password);
JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GetMessage_initOK(JNIEnv* env, jclass cls);
}
