// The Java bridge inside a real JVM running the stand-in class. Each JVM test runs again in a child
// process of this program: a process can start only one JVM, the missing-class case needs a JVM of
// its own, and under AddressSanitizer the JVM needs its own signal handling and no leak check.
#include "frame/KvJavaBridge.h"
#include "support/TempFolder.h"

#include "frame/net/KvHttpPost1.h"
#include "home/KvQrLoginPanel.h"
#include "model/KvChatList.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "quest/ActivityPanel.h"
#include "quest/KvVipPanel.h"
#include "quest/KvVipPanelV1.h"
#include "support/SampleAssets.h"
#include "ui/KvButton.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "GameServer.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves the declaration of environ to the program; runInChild copies the child's
// environment from it.
extern char** environ;

using namespace Korvane;

namespace {

// Its mere presence marks the child, whatever the value; inChild only asks whether it is set.
const char* const kChildFlag = "KV_JVM_CHILD";
const char* const kClassPathVar = "KV_JVM_CLASSPATH";
// The child leaves this file once its JVM runs, so that a child that ran no test cannot pass.
const char* const kMarkerVar = "KV_JVM_MARKER";

// The environment variable wins over the path compiled in, so the program can be pointed at
// another build folder without rebuilding.
std::string binaryDir() {
    const char* dir = std::getenv("KV_BINARY_DIR");
    return dir ? dir : KV_BINARY_DIR;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string classesDir() {
    return binaryDir() + "/java/classes";
}

bool inChild() {
    return std::getenv(kChildFlag) != nullptr;
}

// Runs the current test again in a child process with a JVM-friendly environment; its exit status.
int runInChild(const std::string& classPath) {
    // Besides the child's own exit status this returns -1 when the spawn fails, -2 on a timeout,
    // -3 when no marker name can be made and -4 when the child exits with 0 but left no marker.
    // Callers expect 0, so each of these fails the parent's test.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    // This link names the running program itself, so the child is the same binary whatever the
    // current folder or argv[0].
    std::string self = "/proc/self/exe";
    std::vector<std::string> env;
    std::string asan;
    // Copies the environment except for the variables set anew below, so that none of them appears
    // twice. ASAN_OPTIONS is held back and extended rather than replaced: an inherited "a=1"
    // becomes "a=1:handle_segv=0:..." and the caller's settings stay in force.
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = entry.substr(13);
        else if (entry.rfind(kChildFlag, 0) != 0 && entry.rfind(kClassPathVar, 0) != 0 &&
                 entry.rfind(kMarkerVar, 0) != 0)
            env.push_back(entry);
    }
    std::string markerPattern = (std::filesystem::temp_directory_path() / "kv-jvm-child-XXXXXX").string();
    // mkstemp replaces the six X in place, so it needs a writable pointer into the string.
    char* markerTemplate = &markerPattern[0];
    int markerFd = mkstemp(markerTemplate);
    if (markerFd < 0) return -3;
    close(markerFd);
    // Only the unique name is wanted. The file must be gone before the child starts, since its
    // existence later is the proof that the child got its JVM running.
    unlink(markerTemplate);
    std::string marker = markerTemplate;
    // The JVM handles SIGSEGV itself and keeps memory the leak checker would report.
    env.push_back("ASAN_OPTIONS=" + asan + (asan.empty() ? "" : ":") +
                  "handle_segv=0:handle_sigbus=0:allow_user_segv_handler=1:detect_leaks=0");
    env.push_back(std::string(kChildFlag) + "=1");
    env.push_back(std::string(kClassPathVar) + "=" + classPath);
    env.push_back(std::string(kMarkerVar) + "=" + marker);

    std::vector<char*> argv{self.data(), filter.data(), nullptr};
    // These are raw pointers into the strings of env, so env must not change from here until the
    // spawn; both lists end with a null pointer.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number directly, so anything but 0 is a failure. With no file
    // actions the child shares the parent's output, and its failure messages appear there.
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, which allows the deadline to be
    // checked every 20 ms.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The second, blocking wait collects the killed child, which would otherwise stay
            // behind as a zombie.
            waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal is reported the way a shell does it: SIGSEGV, signal 11, gives 128
    // + 11 = 139.
    int result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // A missing marker only turns a success into a failure; a status that already tells of an
    // error is kept.
    if (access(marker.c_str(), F_OK) != 0) return result == 0 ? -4 : result;
    unlink(marker.c_str());
    return result;
}

void leaveMarker() {
    // The variable is set by runInChild, so outside a child nothing is written.
    if (const char* marker = std::getenv(kMarkerVar)) std::ofstream(marker) << "jvm\n";
}

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

// Starts the JVM on the class path, hands it to the bridge and registers the stand-in's natives when
// its class is there (the natives live in this program, not in a loaded library).
JNIEnv* startJvm(const std::string& classPath) {
    // The content goes to dlopen unchanged, so the file must hold the bare library path without a
    // trailing newline. The handle is not closed, because the JVM has to stay loaded until the
    // process ends.
    std::string library = readFile(binaryDir() + "/java/jvm-library.txt");
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) return nullptr;
    auto create = reinterpret_cast<CreateJavaVM>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) return nullptr;
    std::string option = "-Djava.class.path=" + classPath;
    JavaVMOption options[2];
    options[0].optionString = option.data();
    // -Xrs makes the JVM leave signals such as SIGINT and SIGTERM to the process.
    options[1].optionString = const_cast<char*>("-Xrs");
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the JVM does not know makes the start fail instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // Creating the VM attaches the calling thread, and the env it returns is valid on this thread
    // only. The option strings are locals and live until the call returns.
    if (create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    KvJavaBridge::setJavaVM(vm);
    jclass cls = env->FindClass("com/lumvarex/brovsorvel/GetMessage");
    if (!cls) {
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed in
        // that state. env is still returned, because the test without the class goes on to use the
        // bridge.
        env->ExceptionClear();
        return env;
    }
    JNINativeMethod natives[] = {
        {const_cast<char*>("initOK"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_lumvarex_brovsorvel_GetMessage_initOK)},
        {const_cast<char*>("severLoginOk"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_lumvarex_brovsorvel_GetMessage_severLoginOk)},
    };
    // The count must match the array above. Registration fails if the class does not declare a
    // native method with exactly these names and signatures.
    env->RegisterNatives(cls, natives, 2);
    env->DeleteLocalRef(cls);
    return env;
}

// Calls a static method of the stand-in directly, as the host does.
jobject callStatic(JNIEnv* env, const char* name, const char* signature, std::vector<jvalue> args = {}) {
    jclass cls = env->FindClass("com/lumvarex/brovsorvel/GetMessage");
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    jobject result = nullptr;
    if (signature[std::strlen(signature) - 1] == 'V')
        env->CallStaticVoidMethodA(cls, method, args.data());
    else if (std::strcmp(signature + std::strlen(signature) - 1, "I") == 0)
        env->CallStaticIntMethodA(cls, method, args.data());
    else
        result = env->CallStaticObjectMethodA(cls, method, args.data());
    env->DeleteLocalRef(cls);
    return result;
}

std::string lastCall(JNIEnv* env) {
    auto text = static_cast<jstring>(callStatic(env, "lastCall", "()Ljava/lang/String;"));
    // Converted before the reference is deleted, as text is no longer valid afterwards.
    std::string out = jstringTostring(env, text, 1024);
    env->DeleteLocalRef(text);
    return out;
}

void runQueued(JNIEnv* env) {
    // Lets the login test choose the moment at which the queued callbacks run, so it can look at
    // the panel before and after.
    callStatic(env, "runQueued", "()I");
}

std::string repeat(const std::string& piece, int n) {
    // Used to hit byte limits exactly: "中" takes 3 bytes in UTF-8, so 42 of them make 126 bytes.
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

bool wholeUtf8(const std::string& text) {
    // Steps from lead byte to lead byte and fails when the last character is longer than what is
    // left. It detects a cut at the end and does not examine continuation bytes.
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (i + n > text.size()) return false;
        i += n;
    }
    return true;
}

// In the parent: runs the test in a child and returns from the test body; in the child: starts the
// JVM and goes on with the body.
#define KV_IN_JVM(classPath)                                                                                 \
    if (!inChild()) {                                                                                        \
        EXPECT_EQ(runInChild(classPath), 0);                                                                 \
        return;                                                                                              \
    }                                                                                                        \
    JNIEnv* env = startJvm(std::getenv(kClassPathVar));                                                      \
    ASSERT_NE(env, nullptr) << "no JVM";                                                                     \
    leaveMarker()

} // namespace

TEST(JavaBridgeText, CutsOnWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t buffer;
        std::size_t length;
    };
    // One byte of the buffer stays reserved, so 128 leaves 127. 43 times "中" is 129 bytes and
    // falls back to 42 characters, 126 bytes; with "ab" in front 41 of them fit, 2 + 123 = 125.
    // The emoji needs 4 bytes and has only 3 after "x", so just the "x" remains.
    const Case cases[] = {
        {"abc", 128, 3},
        {std::string(127, 'a'), 128, 127},
        {std::string(128, 'a'), 128, 127},
        {repeat("中", 42), 128, 126},
        {repeat("中", 43), 128, 126},
        {"a" + repeat("中", 42), 128, 127},
        {"ab" + repeat("中", 42), 128, 125},
        {"x\xF0\x9F\x98\x80", 5, 1},
        {"", 1, 0},
        {"abc", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8CutLength(c.text.data(), c.text.size(), c.buffer), c.length)
            << c.text << " " << c.buffer;
}

TEST(JavaBridgeText, NoVmGivesEmptyResults) {
    // Needed because a process keeps the JVM it has started; if one runs here, the expectations
    // below do not apply.
    if (KvJavaBridge::getJavaVM()) GTEST_SKIP() << "a JVM runs in this process";
    EXPECT_EQ(KvJavaBridge::getEnv(), nullptr);
    EXPECT_EQ(getChinaString("\\u4e2d"), "");
    EXPECT_EQ(getPackageName(), "");
    openURL("http://127.0.0.1/");
    initSdk();
}

TEST(JavaBridge, TextServicesAndCalls) {
    KV_IN_JVM(classesDir());

    struct TextCase {
        std::string got;
        std::string want;
    };
    // The calls run while this table is built, one after the other, and only the results are
    // compared later. An incomplete escape comes back unchanged, and masking puts one star per
    // character, not per byte: the two characters of "骂人" give "**".
    const TextCase texts[] = {
        {getChinaString("plain text 中文"), "plain text 中文"},
        {getChinaString("\\u4e2d\\u6587 ok"), "中文 ok"},
        {getChinaString("cut \\u12"), "cut \\u12"},
        {getChinaString("tail\\"), "tail\\"},
        {getChinaString("x\xF0\x9F\x98\x80y"), "x\xF0\x9F\x98\x80y"},
        {getRegExString("bad word here", "bad|here"), "*** word ****"},
        {getRegExString("clean", "bad"), "clean"},
        {getRegExString("骂人的话", "骂人"), "**的话"},
        {getRegExString("x\xF0\x9F\x98\x80y", "y"), "x\xF0\x9F\x98\x80*"},
        {getPackageName(), "com.lumvarex.brovsorvel"},
        {getVersionName(), "1.0.0"},
        {getUserId(), ""},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(c.got, c.want);
    EXPECT_FALSE(env->ExceptionCheck());

    // Long texts are cut at the buffer, on a whole character.
    EXPECT_EQ(getChinaString(std::string(70000, 'a')).size(), 65534u);
    std::string cut = getChinaString(repeat("\\u4e2d", 30000));
    // The decoded text would be 90000 bytes. The limit of 65534 leaves room for 21844 characters
    // of 3 bytes, which is 65532; the remaining 2 bytes cannot hold another one.
    EXPECT_EQ(cut.size(), 65532u);
    EXPECT_TRUE(wholeUtf8(cut));

    // A Java exception: an empty result, nothing pending, and the next call works.
    EXPECT_EQ(getRegExString("x", "("), "");
    // "(" is an unclosed group and so no valid Java pattern.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(getRegExString("x", "x"), "*");

    struct CallCase {
        void (*call)();
        const char* trace;
    };
    // The table holds plain function pointers, so the lambdas must not capture anything; functions
    // without parameters are named directly. The trace of submitData puts the text before the
    // numbers, unlike the C++ call.
    const CallCase calls[] = {
        {[] { openURL("http://127.0.0.1/n?q=中"); }, "openUrl http://127.0.0.1/n?q=中"},
        {[] { startPaySdk(77); }, "startPaySdk 77"},
        {[] { submitData(1, 2, 3, "t"); }, "submitData t 1 2 3"},
        {[] { logCpp("line"); }, "logCpp line"},
        {clickShareBt, "clickShareBt"},
        {loginOff, "loginOff"},
        {openUserCenter, "openUserCenter"},
        {officialWebsite, "officialWebsite"},
        {officialBBS, "officialBBS"},
    };
    for (const CallCase& c : calls) {
        c.call();
        // Has to be read right after each call, before the next one leaves its own trace.
        EXPECT_EQ(lastCall(env), c.trace);
    }
    EXPECT_FALSE(env->ExceptionCheck());

    // A thread the VM has not attached gets no environment and so no result.
    std::string offThread = "unset";
    // The join comes before the comparison, so the string written by the thread is complete and no
    // longer shared.
    std::thread([&] { offThread = getPackageName(); }).join();
    EXPECT_EQ(offThread, "");
}

TEST(JavaBridge, TheChatFilterMasksThePackagedWordsWithJavasPatterns) {
    KV_IN_JVM(classesDir());
    eng::TestKit::reset();
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    KvChatList* chat = KvChatList::instance();
    chat->loadPatterns();
    // Without this check an empty list would only show up as a series of puzzling mismatches
    // further down.
    ASSERT_FALSE(chat->patterns().empty());
    // The packaged list holds Java-only syntax ("(?i)", "\\s"): each line goes through the Java side.
    const struct {
        const char* said;
        const char* shown;
        bool clean;
    } lines[] = {
        {"a clean line", "a clean line", true},
        {"you badword", "you *******", false},
        {"what a CHEATER", "what a *******", false},
        {"free  gold here", "********** here", false},
        {"他是骗子!", "他是**!", false},
    };
    for (const auto& line : lines) {
        // shield works on the string in place and returns true when nothing was masked, so it gets
        // a copy for each line. In "free  gold" both spaces belong to the match, which gives 4 + 2
        // + 4 = 10 stars.
        std::string text = line.said;
        EXPECT_EQ(chat->shield(text), line.clean) << line.said;
        EXPECT_EQ(text, line.shown);
    }
    EXPECT_FALSE(env->ExceptionCheck());
    eng::TestKit::reset();
}

TEST(JavaBridge, TheVipWindowsChargeReachesThePaymentScreenOfTheJavaSide) {
    KV_IN_JVM(classesDir());
    eng::TestKit::reset();
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    // The number comes back in the trace "startPaySdk 77", which shows that the id of the user
    // data is the one handed to Java.
    UserData::instance()->setUid(77);
    // The count before opening proves that exactly one window was added, and that the last child
    // is that window.
    const std::size_t before = scene->getChildren().size();
    KvVipPanel::openVipPanel();
    ASSERT_EQ(scene->getChildren().size(), before + 1);
    auto* vip = dynamic_cast<KvVipPanelV1*>(scene->getChildren().back());
    ASSERT_NE(vip, nullptr);
    ASSERT_NE(vip->getChargeButton(), nullptr);
    vip->onButtonClick(vip->getChargeButton());
    EXPECT_EQ(lastCall(env), "startPaySdk 77");
    EXPECT_FALSE(env->ExceptionCheck());
    // The user data is a singleton, so the id is put back to 0 at the end.
    UserData::instance()->setUid(0);
    eng::TestKit::reset();
}

// The gift code goes out only with the platform's user id, which only the Java side knows: the events
// window's redeem button, pressed with a typed code, sends the code and that id percent-encoded.
TEST(JavaBridge, TheGiftCodeButtonSendsTheCodeWithThePlatformUserId) {
    KV_IN_JVM(classesDir());
    eng::TestKit::reset();
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    devserver::GameServer server;
    ASSERT_TRUE(server.start());
    // Requests left in the shared queue would reach the server too and break the count of one
    // below.
    KvHttpPost1::instance()->clearPostList();
    SetFile::instance()->domin = server.host();
    // Set to a value different from the platform id, so the body shows which of the two was sent.
    UserData::instance()->setSessId("S-1");
    UserData::instance()->setUid(101);
    std::vector<jvalue> args(3);
    const std::string texts[] = {"com.lumvarex.brovsorvel", "1.0.0", "u=7"};
    // The third text is the user id that getUserId returns afterwards. It contains "=" on purpose,
    // as that character has to be percent-encoded in a form body.
    for (int i = 0; i < 3; ++i)
        args[i].l = CStr2Jstring(env, texts[i].c_str());
    callStatic(env, "setAppInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", args);
    for (jvalue& arg : args)
        env->DeleteLocalRef(arg.l);
    ASSERT_EQ(getUserId(), "u=7");

    auto* panel = new ActivityPanel();
    // Handed to the autorelease pool before init, so the panel is also released if init fails and
    // the test stops there.
    panel->autorelease();
    ASSERT_TRUE(panel->init());
    panel->showInScene(false);
    ASSERT_EQ(panel->getTabs().size(), 2u);
    panel->onButtonClick(panel->getTabs()[1]);
    panel->getCodeField()->getInput()->setText(" AB C&1 ");
    // The change handler is called by hand after setText, and the redeem button is then expected
    // to be enabled.
    panel->onTextChanged(panel->getCodeField());
    ASSERT_TRUE(panel->getRedeemButton()->isEnable());
    panel->onButtonClick(panel->getRedeemButton());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The request needs frames to go out, so the loop steps the engine itself; it ends with the
    // first request or after 5 seconds, and the count below then fails.
    while (server.requests().empty() && std::chrono::steady_clock::now() < deadline) {
        eng::TestKit::step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::vector<devserver::GameRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].route, "verify/verifyActivationCode");
    // " AB C&1 " loses its outer spaces, the inner one becomes %20 and & becomes %26. session_id
    // carries the platform id, "u=7" as u%3D7, and not the "S-1" set above.
    EXPECT_NE(sent[0].body.find("code=AB%20C%261&session_id=u%3D7"), std::string::npos) << sent[0].body;
    EXPECT_FALSE(env->ExceptionCheck());
    KvHttpPost1::instance()->clearPostList();
    server.stop();
    UserData::instance()->clearData();
    eng::TestKit::reset();
}

TEST(JavaBridge, LoginCallbacksRunOnTheFrameThread) {
    KV_IN_JVM(classesDir());
    // The panel is a singleton, so the test starts by dropping whatever instance exists.
    KvQrLoginPanel::freeInstance();
    auto configure = [&](const std::string& zone, const std::string& account) {
        std::vector<jvalue> args(4);
        std::string texts[] = {zone, "http://127.0.0.1:8080", account, "secret"};
        for (int i = 0; i < 4; ++i)
            args[i].l = CStr2Jstring(env, texts[i].c_str());
        callStatic(env, "configure",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", args);
        for (jvalue& arg : args)
            env->DeleteLocalRef(arg.l);
    };

    initSdk();
    // This call also builds the panel, which has to happen before runQueued: a callback that finds
    // no panel does not create one.
    EXPECT_FALSE(KvQrLoginPanel::instance()->isLoginBtnEnabled()) << "ran before the frame";
    runQueued(env);
    EXPECT_TRUE(KvQrLoginPanel::instance()->isLoginBtnEnabled());

    // 40 characters are 120 bytes and stay below the cut, so the name must arrive whole.
    std::string zone40 = repeat("区", 40);
    configure(zone40, "玩家");
    loginSdk();
    EXPECT_EQ(KvQrLoginPanel::instance()->getZoneName(), "");
    runQueued(env);
    EXPECT_EQ(KvQrLoginPanel::instance()->getZoneName(), zone40);
    // How the panel keeps the address (with or without its scheme) is the panel's own affair.
    EXPECT_NE(KvQrLoginPanel::instance()->getZoneUrl().find("127.0.0.1:8080"), std::string::npos);
    EXPECT_EQ(KvQrLoginPanel::instance()->getAccount(), "玩家");

    // A second callback while that chain runs is ignored: no second chain, the first one's account.
    KvQrLoginPanel* first = KvQrLoginPanel::current();
    // The length is taken before the second login, so that an extra request would show as a
    // difference.
    unsigned queued = KvHttpPost1::instance()->getQueueLength();
    configure(repeat("区", 50), "x" + repeat("号", 50));
    loginSdk();
    runQueued(env);
    EXPECT_EQ(KvQrLoginPanel::current(), first);
    EXPECT_EQ(KvQrLoginPanel::current()->getAccount(), "玩家");
    EXPECT_EQ(KvHttpPost1::instance()->getQueueLength(), queued) << "no second passport login";

    // With no panel on screen a callback builds none.
    KvQrLoginPanel::freeInstance();
    // Clears the request left by the first login, so it cannot run on after its panel is gone.
    KvHttpPost1::instance()->clearPostList();
    loginSdk();
    runQueued(env);
    EXPECT_EQ(KvQrLoginPanel::current(), nullptr) << "a hidden panel was built";
    initSdk();
    runQueued(env);
    EXPECT_EQ(KvQrLoginPanel::current(), nullptr);

    // A fresh panel hears the next one, with the texts cut by the Java side.
    KvQrLoginPanel::instance();
    loginSdk();
    runQueued(env);
    // The texts of the second configure are still set. 50 characters are 150 bytes and are cut to
    // 42, which is 126 bytes; the account's leading "x" brings it to 127, which still fits.
    EXPECT_EQ(KvQrLoginPanel::instance()->getZoneName(), repeat("区", 42));
    EXPECT_EQ(KvQrLoginPanel::instance()->getAccount(), "x" + repeat("号", 42));
    EXPECT_FALSE(env->ExceptionCheck());
    KvHttpPost1::instance()->clearPostList();
    KvQrLoginPanel::freeInstance();
}

TEST(JavaBridge, MissingClassGivesEmptyResults) {
    if (!inChild()) {
        // An empty folder serves as class path, so the JVM starts but finds no class. The folder
        // is needed by the parent alone and must outlive the child, which holds because runInChild
        // waits. That is why the steps of KV_IN_JVM are written out here.
        KvTest::TempFolder folder("kv-noclass");
        ASSERT_FALSE(folder.path().empty());
        EXPECT_EQ(runInChild(folder.path()), 0);
        return;
    }
    JNIEnv* env = startJvm(std::getenv(kClassPathVar));
    ASSERT_NE(env, nullptr);
    leaveMarker();
    EXPECT_EQ(getChinaString("\\u4e2d"), "");
    EXPECT_EQ(getRegExString("a", "a"), "");
    EXPECT_EQ(getPackageName(), "");
    EXPECT_EQ(getVersionName(), "");
    EXPECT_EQ(getUserId(), "");
    // These calls return nothing, so what is tested is that they come back and leave no Java
    // exception pending.
    openURL("http://127.0.0.1/");
    clickShareBt();
    initSdk();
    loginSdk();
    loginOff();
    startPaySdk(1);
    submitData(1, 2, 3, "t");
    logCpp("x");
    EXPECT_FALSE(env->ExceptionCheck());
}
