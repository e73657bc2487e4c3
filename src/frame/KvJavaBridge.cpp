/*
 * Carries calls both ways between the native code and one Java class. An outgoing call builds a
 * StaticMethod, which gets the thread's environment from the stored VM, looks up class and method,
 * collects arguments and makes the call; a text result comes back as bounded UTF-8. Incoming calls
 * enter at the two extern "C" functions, have their strings converted, and end at the delegate in
 * the callbacks() slot, or nowhere when the slot is empty. setJavaVM must run before the first
 * outgoing call, since without a VM every lookup fails. Nothing is cached between calls except the
 * class name.
 */
#include "frame/KvJavaBridge.h"

#include "engine/Log.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Korvane {

namespace {

// Null until setJavaVM is called; getEnv then returns null, so outgoing calls log an error and do
// nothing.
JavaVM* s_javaVM = nullptr;
// The app's own spelling; the lookup itself needs slashes throughout (see className()).
const char* const kClassText = "com.lumvarex.brovsorvel/GetMessage";

// Turns "com.lumvarex.brovsorvel/GetMessage" into "com/lumvarex/brovsorvel/GetMessage". A slash
// already in the text passes through unchanged.
std::string lookupName() {
    std::string name = kClassText;
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

// Clears a pending Java exception; true when there was one.
bool clearPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The exception has to be cleared here because JNI forbids most further calls while one is
// pending.
bool clearThrown(JNIEnv* env, const char* method) {
    if (!clearPending(env)) return false;
    eng::logWarning("KvJavaBridge", "java bridge: %s threw; result dropped", method);
    return true;
}

// The class and one static method, with the local class reference released at the end of the call.
class StaticMethod {
public:
    // Each failed step leaves m_method null, so ok() alone tells whether the whole lookup worked.
    // The name pointer is kept, not copied, so it must outlive the object; the callers pass
    // literals.
    StaticMethod(const char* name, const char* signature) : m_name(name) {
        m_env = KvJavaBridge::getEnv();
        if (!m_env) {
            eng::logError("KvJavaBridge", "java bridge: no Java environment on this thread for %s", name);
            return;
        }
        m_class = m_env->FindClass(KvJavaBridge::className());
        // A failed FindClass leaves an exception pending, which must be gone before
        // GetStaticMethodID or any other lookup runs.
        bool thrown = clearPending(m_env);
        if (!m_class || thrown) {
            eng::logError("KvJavaBridge", "java bridge: class %s not found for %s", kClassText, name);
            if (m_class) m_env->DeleteLocalRef(m_class);
            m_class = nullptr;
            return;
        }
        m_method = m_env->GetStaticMethodID(m_class, name, signature);
        thrown = clearPending(m_env);
        if (!m_method || thrown) {
            eng::logError("KvJavaBridge", "java bridge: method %s%s not found", name, signature);
            m_method = nullptr;
        }
    }
    // Local references are released by hand because a natively attached thread may not return to
    // Java for a long time, and until then they would pile up in the VM's table.
    ~StaticMethod() {
        if (!m_env) return;
        for (jobject ref : m_locals)
            m_env->DeleteLocalRef(ref);
        if (m_class) m_env->DeleteLocalRef(m_class);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    // Must be true before arguments are added or a call is made, as those methods use m_env,
    // m_class and m_method unchecked.
    bool ok() const { return m_method != nullptr; }

    // A string argument; false when the VM could not make it.
    bool addText(const std::string& text) {
        // Passing c_str() means the text ends at its first NUL, even if the std::string is longer.
        jstring value = CStr2Jstring(m_env, text.c_str());
        if (!value || clearThrown(m_env, m_name)) return false;
        // The argument array holds only the bare reference, so the string is also listed here to
        // be released after the call.
        m_locals.push_back(value);
        jvalue arg;
        arg.l = value;
        m_args.push_back(arg);
        return true;
    }
    // Arguments are matched to the signature by position alone, so they must be added in its order
    // and with its types.
    void addInt(int n) {
        jvalue arg;
        arg.i = n;
        m_args.push_back(arg);
    }

    void callVoid() {
        m_env->CallStaticVoidMethodA(m_class, m_method, m_args.data());
        clearThrown(m_env, m_name);
    }
    // Returns an empty string for an exception and for a null result, so callers cannot tell these
    // from an empty Java text. The cast below relies on the signature naming String as the return
    // type.
    std::string callText(std::size_t buffer) {
        jobject result = m_env->CallStaticObjectMethodA(m_class, m_method, m_args.data());
        if (clearThrown(m_env, m_name)) {
            if (result) m_env->DeleteLocalRef(result);
            return std::string();
        }
        if (!result) return std::string();
        std::string text = jstringTostring(m_env, static_cast<jstring>(result), buffer);
        m_env->DeleteLocalRef(result);
        return text;
    }

private:
    const char* m_name = "";
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
    std::vector<jvalue> m_args;
    std::vector<jobject> m_locals;
};

void callVoid(const char* name, const char* signature) {
    StaticMethod method(name, signature);
    if (method.ok()) method.callVoid();
}

// The pointers in args are read during the call only, so they may point at the caller's own
// parameters. Their order must follow the signature.
std::string callText(const char* name, const char* signature, std::size_t buffer,
                     std::initializer_list<const std::string*> args) {
    StaticMethod method(name, signature);
    if (!method.ok()) return std::string();
    for (const std::string* arg : args)
        if (!method.addText(*arg)) return std::string();
    return method.callText(buffer);
}

// Expects a code point that is no surrogate; jstringTostring replaces those first. For example
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Decodes one UTF-8 character at text[i]; invalid or cut sequences give U+FFFD and one byte.
unsigned decodeUtf8(const unsigned char* text, std::size_t length, std::size_t& i) {
    unsigned char b = text[i];
    unsigned code = 0;
    std::size_t extra = 0;
    unsigned minimum = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        code = b & 0x1F;
        extra = 1;
        minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        code = b & 0x0F;
        extra = 2;
        minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        code = b & 0x07;
        extra = 3;
        minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte sits at i + extra and must lie inside the text: a two-byte lead
    // at index 1 of a text of length 2 is cut off.
    if (i + extra >= length) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        unsigned char c = text[i + k];
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        code = (code << 6) | (c & 0x3F);
    }
    // Rejects overlong forms, values past Unicode's end and encoded surrogates. E0 80 80 decodes
    // to 0, below its minimum of 0x800; as only one byte is skipped, it yields three U+FFFD in
    // all.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return code;
}

} // namespace

void KvJavaBridge::setJavaVM(JavaVM* vm) {
    s_javaVM = vm;
}

JavaVM* KvJavaBridge::getJavaVM() {
    return s_javaVM;
}

JNIEnv* KvJavaBridge::getEnv() {
    if (!s_javaVM) return nullptr;
    void* env = nullptr;
    // GetEnv does not attach the thread; on an unattached one it reports an error, which becomes
    // null here.
    if (s_javaVM->GetEnv(&env, kJniVersion) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

KvSeamSlot<KvJavaBridgeDelegate>& KvJavaBridge::callbacks() {
    // Allocated once and never deleted, so the slot stays usable while other statics are destroyed
    // at exit.
    static auto* s_callbacks = new KvSeamSlot<KvJavaBridgeDelegate>("KvJavaBridge callbacks");
    return *s_callbacks;
}

const char* KvJavaBridge::className() {
    // Built on the first call and kept, so the returned pointer stays valid after the function
    // returns.
    static const std::string name = lookupName();
    return name.c_str();
}

// Builds UTF-16 itself because NewStringUTF expects modified UTF-8, which has no four-byte
// sequences. The caller owns the returned local reference.
jstring CStr2Jstring(JNIEnv* env, const char* text) {
    if (!env || !text) return nullptr;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t length = std::char_traits<char>::length(text);
    std::vector<jchar> units;
    // One unit per byte is always enough: even a four-byte sequence makes only two units.
    units.reserve(length);
    for (std::size_t i = 0; i < length;) {
        unsigned code = decodeUtf8(bytes, length, i);
        if (code >= 0x10000) {
            code -= 0x10000;
            // U+1F600 less 0x10000 is 0xF600; its top bits 0x3D give D83D and its low ten bits
            // 0x200 give DE00.
            units.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(code));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string jstringTostring(JNIEnv* env, jstring text, std::size_t buffer) {
    if (!env || !text || buffer == 0) return std::string();
    jsize count = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        env->ExceptionClear();
        return std::string();
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(count));
    // Stops once the buffer size is reached, so a huge Java string is not converted in full. The
    // last character may overshoot by up to three bytes, which the cut below removes.
    for (jsize i = 0; i < count && out.size() < buffer; ++i) {
        unsigned code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        appendUtf8(out, code);
    }
    env->ReleaseStringChars(text, units);
    out.resize(utf8CutLength(out.data(), out.size(), buffer));
    return out;
}

// text[cut] is the first byte dropped. If it is a continuation byte, the cut moves back to the
// lead byte so the whole character goes. For "a" followed by C3 A9 and a buffer of 3, the cut
// starts at 2, steps back to 1 and leaves "a".
std::size_t utf8CutLength(const char* text, std::size_t length, std::size_t buffer) {
    if (buffer == 0 || !text) return 0;
    std::size_t room = buffer - 1;
    if (length <= room) return length;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

void openURL(std::string url) {
    StaticMethod method("openUrl", "(Ljava/lang/String;)V");
    if (method.ok() && method.addText(url)) method.callVoid();
}

void clickShareBt() {
    callVoid("clickShareBt", "()V");
}

std::string getPackageName() {
    return callText("getPackageName", "()Ljava/lang/String;", KvJavaBridge::kShortText, {});
}

std::string getVersionName() {
    return callText("getVersionName", "()Ljava/lang/String;", KvJavaBridge::kShortText, {});
}

std::string getChinaString(std::string text) {
    return callText("getChinaString", "(Ljava/lang/String;)Ljava/lang/String;", KvJavaBridge::kLongText,
                    {&text});
}

std::string getRegExString(std::string text, std::string pattern) {
    return callText("getRegExString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                    KvJavaBridge::kLongText, {&text, &pattern});
}

std::string getUserId() {
    return callText("getUserId", "()Ljava/lang/String;", KvJavaBridge::kShortText, {});
}

void initSdk() {
    callVoid("initSdk", "()V");
}

void loginSdk() {
    callVoid("loginSdk", "()V");
}

void loginOff() {
    callVoid("loginOff", "()V");
}

void startPaySdk(int userId) {
    StaticMethod method("startPaySdk", "(I)V");
    if (!method.ok()) return;
    method.addInt(userId);
    method.callVoid();
}

void openUserCenter() {
    callVoid("openUserCenter", "()V");
}

void officialWebsite() {
    callVoid("officialWebsite", "()V");
}

void officialBBS() {
    callVoid("officialBBS", "()V");
}

// Does not call Java: it goes straight to the delegate and does nothing when none is installed.
void logOut() {
    if (KvJavaBridgeDelegate* delegate = KvJavaBridge::callbacks().get()) delegate->logOut();
}

void submitData(int a, int b, int c, std::string text) {
    StaticMethod method("submitData", "(Ljava/lang/String;III)V");
    // The text is added first because the signature puts the String before the three ints, unlike
    // this function's own parameters.
    if (!method.ok() || !method.addText(text)) return;
    method.addInt(a);
    method.addInt(b);
    method.addInt(c);
    method.callVoid();
}

void logCpp(std::string text) {
    StaticMethod method("logCpp", "(Ljava/lang/String;)V");
    if (method.ok() && method.addText(text)) method.callVoid();
}

void severLoginOk(const std::string& zoneName, const std::string& zoneUrl, const std::string& account,
                  const std::string& password) {
    if (KvJavaBridgeDelegate* delegate = KvJavaBridge::callbacks().get())
        delegate->severLoginOk(zoneName, zoneUrl, account, password);
}

void initOK() {
    if (KvJavaBridgeDelegate* delegate = KvJavaBridge::callbacks().get()) delegate->initOK();
}

} // namespace Korvane

extern "C" {

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GetMessage_severLoginOk(JNIEnv* env, jclass,
                                                                            jstring zoneName, jstring zoneUrl,
                                                                            jstring account,
                                                                            jstring password) {
    // The default buffer applies, so each of the four texts reaches the delegate with at most 127
    // bytes, and a null one as "".
    Korvane::severLoginOk(Korvane::jstringTostring(env, zoneName), Korvane::jstringTostring(env, zoneUrl),
                          Korvane::jstringTostring(env, account), Korvane::jstringTostring(env, password));
}

JNIEXPORT void JNICALL Java_com_lumvarex_brovsorvel_GetMessage_initOK(JNIEnv*, jclass) {
    Korvane::initOK();
}
}
