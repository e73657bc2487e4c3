// libFuzzer target for the text conversions between the native side and the Java side: any bytes go
// to a Java string and back, as the bridge does with names and texts, through a stand-in of the VM's
// string functions (no VM runs here). The first byte picks the buffer the text must fit.
#include "frame/KvJavaBridge.h"

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct FakeString {
    std::u16string units;
};

jstring JNICALL newString(JNIEnv*, const jchar* units, jsize count) {
    auto* s = new FakeString();
    s->units.assign(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(count));
    return reinterpret_cast<jstring>(s);
}
jsize JNICALL stringLength(JNIEnv*, jstring text) {
    return static_cast<jsize>(reinterpret_cast<FakeString*>(text)->units.size());
}
const jchar* JNICALL stringChars(JNIEnv*, jstring text, jboolean*) {
    return reinterpret_cast<const jchar*>(reinterpret_cast<FakeString*>(text)->units.data());
}
void JNICALL releaseStringChars(JNIEnv*, jstring, const jchar*) {}
void JNICALL exceptionClear(JNIEnv*) {}

JNIEnv* fakeEnv() {
    static JNINativeInterface_ table;
    static JNIEnv env;
    static bool made = false;
    if (!made) {
        made = true;
        std::memset(&table, 0, sizeof table);
        table.NewString = newString;
        table.GetStringLength = stringLength;
        table.GetStringChars = stringChars;
        table.ReleaseStringChars = releaseStringChars;
        table.ExceptionClear = exceptionClear;
        env.functions = &table;
    }
    return &env;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::size_t buffer = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    JNIEnv* env = fakeEnv();
    jstring java = Korvane::CStr2Jstring(env, text.c_str());
    if (java) {
        std::string back = Korvane::jstringTostring(env, java, buffer);
        if (buffer > 0 && back.size() >= buffer) __builtin_trap(); // must fit with its NUL
        delete reinterpret_cast<FakeString*>(java);
    }
    std::size_t cut = Korvane::utf8CutLength(text.data(), text.size(), buffer);
    if (cut > text.size()) __builtin_trap();
    return 0;
}
