// The desktop host end to end: a JVM loads the shared library as the app does and runs frames with a
// pause and a resume on the way, then exits cleanly. Skipped in sanitizer builds, whose library
// cannot be loaded into a plain JVM.
#include <gtest/gtest.h>
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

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

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Runs the command with a bounded time and gives its output and exit status.
int run(const std::string& command, std::string& output) {
    FILE* pipe = popen(("timeout 60 " + command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(DesktopHost, BootsTheLibraryRunsFramesAndExitsCleanly) {
    if (sanitized()) GTEST_SKIP() << "a sanitizer build's library does not load into a plain JVM";
    std::string dir = binaryDir();
    std::string java = readFile(dir + "/java/java-executable.txt");
    ASSERT_FALSE(java.empty());
    KvTest::TempFolder folder("kv-host-test");
    const std::string& writable = folder.path();
    ASSERT_FALSE(writable.empty());
    std::string output;
    int status =
        run("'" + java + "' -Xrs -cp '" + dir + "/java/classes' com.lumvarex.brovsorvel.DesktopHost --lib '" +
                dir + "/src/libkorvane.so' --assets '" + dir + "/assets' --writable '" + writable +
                "' --width 1024 --height 768 --frames 30 --pause-at 10 --resume-at 20",
            output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("host: surface 1024x768, frames=0 paused=0 scene=running"), std::string::npos)
        << output;
    EXPECT_NE(output.find("scale=2.0 win=480x320"), std::string::npos) << output;
    EXPECT_NE(output.find("host: paused, frames=10 paused=1"), std::string::npos) << output;
    EXPECT_NE(output.find("host: resumed, frames=10 paused=0"), std::string::npos) << output;
    // Ten frames were not drawn while paused.
    EXPECT_NE(output.find("host: done, frames=20 paused=0"), std::string::npos) << output;
}
