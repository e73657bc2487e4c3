// The demo's stand-in world: the game server, the account web service's server list, the resource
// update files and the chat server, all on 127.0.0.1 with ports chosen by the system. Prints one line
// "game=<host> chat=<port> serverlist=<url> package=<url> version=<url>" (also into --ports <file>)
// and serves until SIGINT or SIGTERM. "--contest-stage <key>" sets the week of the union contest.
#include "DemoWorld.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {
volatile std::sig_atomic_t s_stop = 0;
void onSignal(int) {
    s_stop = 1;
}
} // namespace

int main(int argc, char** argv) {
    std::string portsFile;
    std::string contestStage;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ports") == 0) portsFile = argv[i + 1];
        if (std::strcmp(argv[i], "--contest-stage") == 0) contestStage = argv[i + 1];
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    devserver::DemoWorld world;
    if (!contestStage.empty()) world.contest().setStage(contestStage);
    if (!world.start()) {
        std::fprintf(stderr, "korvane-devserver: could not bind on 127.0.0.1\n");
        return 1;
    }
    std::string line = "game=" + world.host() + " chat=" + std::to_string(world.chat().port()) +
                       " serverlist=" + world.game().serverListUrl() + " package=" + world.packageUrl() +
                       " version=" + world.versionUrl();
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (!portsFile.empty()) {
        std::string tmp = portsFile + ".tmp";
        std::ofstream(tmp) << line << "\n";
        std::rename(tmp.c_str(), portsFile.c_str());
    }
    while (!s_stop)
        pause();
    world.stop();
    std::printf("korvane-devserver: stopped\n");
    return 0;
}
