// Runs a feature window through hostile replies of its own commands, for the folders' hostile-reply
// tests. Per command the well-formed sample is the demo world's answer to the window's own request,
// the reply the command names, or the run's sample source's answer; the first variants go the whole
// road through the channel to the stand-in on loopback (scripted there), the others straight to the
// reply handler in a PostInfo as the channel builds it. After each: a few frames, every open box
// closed, the window still in the tree (or, for a window that ends itself on a reply, closed and
// opened again), and no handler call or frame over the reply time limit (a hang guard, not a timing
// goal). The well-formed sample is read once more at the end. Test-side only; main thread.
#pragma once

#include "support/ChannelSettled.h"
#include "support/HostileReplies.h"
#include "support/ReplyTimeLimit.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/TestKit.h"
#include "frame/KvJsonParser.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/KvHttpRoute.h"
#include "frame/net/PostInfo.h"
#include "ui/KvDialog.h"

#include "DemoWorld.h"
#include "GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace KvTestKit {

// How many variants of a command go the loopback road, unless the command says otherwise.
constexpr std::size_t kHostileLoopback = 4;

// "controller/action" of a command, as the stand-ins name their routes; "" without a route.
inline std::string hostileRouteOf(int cmdId) {
    const char* path = Korvane::KvHttpRoute::path(cmdId);
    return path ? devserver::GameServer::routeOf(path) : std::string();
}

// One command of a window.
struct HostileCommand {
    std::string name;
    int cmdId = 0;
    // Makes the window post the command; unset: the run posts it itself with `query` to the handler,
    // as the window would.
    std::function<void()> send;
    // The reply handler to feed; unset: the window's handler, else the delegate the channel held for
    // the window's request, which must then be a model (not a node) or the window itself.
    std::function<Korvane::KvHttpPost1Delegate*()> handler;
    std::size_t most = 200;
    // 0 for a command the window cannot send twice in a row (it moves one piece out of its slot):
    // its variants then all go straight to the handler.
    std::size_t loopback = kHostileLoopback;
    // Variants whose description holds one of these are left out (a fault of another folder's
    // code that its owner mends); say why where the command is listed.
    std::vector<std::string> leftOut = {};
    // The query of a command the run posts itself, for its loopback request and the sample source.
    std::string query = {};
    // A scripted well-formed reply; it comes before the demo world's answer and the sample source's.
    std::string sample = {};

    // A command the run posts to the handler itself.
    static HostileCommand posted(int cmdId, std::string query = "", std::string sample = "") {
        HostileCommand c;
        c.name = std::to_string(cmdId) + " " + hostileRouteOf(cmdId);
        c.cmdId = cmdId;
        c.most = 400;
        c.loopback = 8;
        c.query = std::move(query);
        c.sample = std::move(sample);
        return c;
    }
};

// Which replies may end a window honestly (it is opened again then); any other end is a failure.
enum class HostileEnd { Never, OnHostileReply, OnAnyReply };

struct HostileWindow {
    std::string name;
    // Opens the window and lets its own requests settle.
    std::function<void()> open;
    // The live window; null, or out of the running scene's tree, when it is not open.
    std::function<eng::Node*()> window;
    // After each variant: closes what a reply opened besides boxes, ends a battle it started.
    std::function<void()> tidy;
    std::vector<HostileCommand> commands;
    // The handler of the commands that name none.
    std::function<Korvane::KvHttpPost1Delegate*(eng::Node* window)> handler = {};
    // A window that ends itself on a reply (a claim that closes it) is opened again.
    HostileEnd ends = HostileEnd::Never;
    // A reply handed straight over is a server error unless its state is 1, as the channel marks it;
    // otherwise every variant is marked a success, whatever its state says.
    bool statusFromState = false;
    // Takes the window down once its commands are done; unset: it stays for the next window.
    std::function<void()> close = {};

    // A window that `make` builds and shows, held (retained) while it is fed, so that a node made
    // later at a closed window's address cannot pass for it; removed and let go at the end.
    static HostileWindow held(std::string name, std::function<eng::Node*()> make,
                              std::function<Korvane::KvHttpPost1Delegate*(eng::Node*)> handler,
                              std::vector<HostileCommand> commands, HostileEnd ends = HostileEnd::Never) {
        auto node = std::shared_ptr<eng::Node*>(new eng::Node*(nullptr), [](eng::Node** n) {
            if (*n) (*n)->release();
            delete n;
        });
        HostileWindow w;
        w.name = std::move(name);
        w.open = [node, make] {
            if (*node) (*node)->release();
            *node = make();
            if (*node) (*node)->retain();
        };
        w.window = [node] { return *node; };
        w.handler = std::move(handler);
        w.commands = std::move(commands);
        w.ends = ends;
        w.close = [node] {
            if (!*node) return;
            (*node)->removeFromParent();
            (*node)->release();
            *node = nullptr;
            eng::AutoreleasePool::instance().drain();
        };
        return w;
    }
};

// Well-formed replies of the commands the run posts itself: the route and the query to the body.
using HostileSampleSource = std::function<std::string(const std::string& route, const std::string& query)>;

class HostileReplyRun {
public:
    // On the demo world: its answers to the windows' own requests are kept as the samples.
    explicit HostileReplyRun(devserver::DemoWorld& world, HostileSampleSource source = {})
        : m_server(world.game()), m_world(&world), m_source(std::move(source)) {
        m_server.setHandler([this](const devserver::GameRequest& request) {
            std::optional<devserver::GameReply> answer = m_world->answer(request);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (answer) m_samples[request.route] = answer->body;
            return answer;
        });
    }
    // On a stand-in that answers what it is scripted with; samples from `source` or the commands.
    HostileReplyRun(devserver::GameServer& server, HostileSampleSource source)
        : m_server(server), m_source(std::move(source)) {}
    ~HostileReplyRun() {
        if (!m_world) return;
        devserver::DemoWorld* world = m_world;
        m_server.setHandler(
            [world](const devserver::GameRequest& request) { return world->answer(request); });
    }
    HostileReplyRun(const HostileReplyRun&) = delete;
    HostileReplyRun& operator=(const HostileReplyRun&) = delete;

    static bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::TestKit::step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool channelIdle() { return KvTestKit::channelIdle(); }
    // Every box on screen is closed with its close button, so that no question is answered yes.
    static void closeBoxes() {
        for (int round = 0; round < 4; ++round) {
            std::vector<Korvane::KvDialog*> open;
            for (Korvane::KvDialog* d : Korvane::KvDialog::s_allDialogs)
                if (d->isShown() && d->getParent() && !d->isClosing()) open.push_back(d);
            if (open.empty()) return;
            for (Korvane::KvDialog* d : open)
                d->onButtonIndex(-1);
            eng::TestKit::step();
        }
    }
    static std::string routeOf(int cmdId) { return hostileRouteOf(cmdId); }

    void run(const HostileWindow& w) {
        SCOPED_TRACE(w.name);
        for (const HostileCommand& c : w.commands)
            if (!runCommand(w, c)) break;
        if (w.close) w.close();
        stepUntil(channelIdle);
    }

private:
    struct Probe {
        Korvane::KvHttpPost1Delegate* delegate = nullptr;
        bool fromWindow = false;
        std::string query;
        void* userData = nullptr;
    };

    static bool holdsPiece(const std::vector<std::string>& pieces, const std::string& what) {
        for (const std::string& piece : pieces)
            if (what.find(piece) != std::string::npos) return true;
        return false;
    }

    static double secondsOf(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The running scene or in its tree, not only under some parent that left it.
    static bool inTree(const HostileWindow& w) {
        const eng::Node* node = w.window();
        if (!node) return false;
        while (node->getParent())
            node = node->getParent();
        return node == eng::Director::instance()->getRunningScene();
    }

    // False (reported) when the window cannot be opened again.
    bool ensureOpen(const HostileWindow& w) {
        if (inTree(w)) return true;
        w.open();
        EXPECT_NE(w.window(), nullptr) << w.name << " could not be opened again";
        return w.window() != nullptr;
    }

    // Frames until the channel rests, boxes closed, the window tidied; the longest frame's seconds.
    double settle(const HostileWindow& w) {
        double longest = 0;
        auto frame = [&longest] { longest = std::max(longest, secondsOf([] { eng::TestKit::step(); })); };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool idle = false;
        while (!idle && std::chrono::steady_clock::now() < deadline) {
            frame();
            closeBoxes();
            idle = channelIdle();
            if (!idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(idle) << "the channel did not come to rest";
        for (int i = 0; i < 3; ++i)
            frame();
        closeBoxes();
        if (w.tidy) w.tidy();
        closeBoxes();
        return longest;
    }

    // True when the window stands, or ended itself honestly and may; reported otherwise.
    bool stands(const HostileWindow& w, const std::string& after, bool wellFormed) {
        if (inTree(w) || w.ends == HostileEnd::OnAnyReply) return true;
        if (!wellFormed && w.ends == HostileEnd::OnHostileReply) return true;
        ADD_FAILURE() << w.name << " left the tree after " << after;
        return false;
    }

    // Sends the command on loopback and notes who the channel answers.
    bool probe(const HostileWindow& w, const HostileCommand& c, Probe& out) {
        if (!ensureOpen(w)) return false;
        bool seen = false;
        // The channel starts a request as it is posted and a loopback answer may be handled within
        // the next frame: the current request is looked at before every frame.
        auto look = [&] {
            Korvane::PostInfo* current = Korvane::KvHttpPost1::instance()->getCurrent();
            if (seen || !current || current->cmdId != c.cmdId) return;
            seen = true;
            out.delegate = current->delegate;
            out.query = current->query;
            out.userData = current->userData;
            eng::Node* window = w.window();
            out.fromWindow = window && dynamic_cast<Korvane::KvHttpPost1Delegate*>(window) == out.delegate;
        };
        c.send();
        look();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!(seen && channelIdle()) && std::chrono::steady_clock::now() < deadline) {
            eng::TestKit::step();
            look();
            closeBoxes();
            look();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }

    Korvane::KvHttpPost1Delegate* handlerOf(const HostileWindow& w, const HostileCommand& c, const Probe& p) {
        if (c.handler) return c.handler();
        if (w.handler) return w.handler(w.window());
        if (p.fromWindow) return dynamic_cast<Korvane::KvHttpPost1Delegate*>(w.window());
        return p.delegate;
    }

    // The variant through the channel and the stand-in; the longest the post or a frame took.
    double overLoopback(const HostileWindow& w, const HostileCommand& c, const Probe& p,
                        const HostileReply& variant) {
        m_server.reply(hostileRouteOf(c.cmdId), devserver::GameReply::json(variant.body));
        double took = 0;
        if (c.send) {
            took = secondsOf(c.send);
        } else {
            Korvane::KvHttpPost1Delegate* handler = handlerOf(w, c, p);
            EXPECT_NE(handler, nullptr) << w.name << " " << c.name;
            if (!handler) return 0;
            took = secondsOf([&] {
                Korvane::KvHttpPost1::instance()->postToUrl(handler, c.cmdId, c.query.c_str(), nullptr,
                                                            nullptr);
            });
        }
        return std::max(took, settle(w));
    }

    // The variant straight to the handler; false when there was no window or no handler to feed.
    bool deliver(const HostileWindow& w, const HostileCommand& c, const Probe& p,
                 const HostileReply& variant) {
        if (!ensureOpen(w)) return false;
        Korvane::KvHttpPost1Delegate* handler = handlerOf(w, c, p);
        EXPECT_NE(handler, nullptr) << w.name << " " << c.name;
        if (!handler) return false;
        Korvane::PostInfo* info = Korvane::PostInfo::create();
        info->cmdId = c.cmdId;
        info->status = Korvane::PostInfo::Success;
        if (w.statusFromState &&
            Korvane::KvJsonParser::getJsonIntValue(
                Korvane::KvJsonParser::readJsonObject(variant.body.c_str()), "state", 0) != 1)
            info->status = Korvane::PostInfo::ServerError;
        info->query = p.query;
        info->userData = p.userData;
        info->delegate = handler;
        info->reply = variant.body;
        const double took = secondsOf([&] { handler->onHttpPostBack(info); });
        EXPECT_LT(took, kReplyTimeLimitSeconds)
            << w.name << " " << c.name << " took too long on " << variant.what;
        const double frame = settle(w);
        EXPECT_LT(frame, kReplyTimeLimitSeconds) << "a frame after " << variant.what;
        return true;
    }

    // The well-formed reply to start from; empty (reported) when there is none.
    std::string sampleOf(const HostileWindow& w, const HostileCommand& c, Probe& probed) {
        const std::string route = hostileRouteOf(c.cmdId);
        if (!c.send) {
            probed.query = c.query;
            if (!ensureOpen(w)) return "";
            if (!c.sample.empty()) return c.sample;
            return m_source ? m_source(route, c.query) : std::string();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_samples.erase(route);
        }
        const bool sent = probe(w, c, probed);
        EXPECT_TRUE(sent) << "the window did not send its command";
        if (!sent) return "";
        settle(w);
        if (!c.handler && !w.handler && !probed.fromWindow &&
            dynamic_cast<const eng::Node*>(probed.delegate)) {
            ADD_FAILURE() << "a node other than the window answers: name its handler";
            return "";
        }
        if (!c.sample.empty()) return c.sample;
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_samples[route];
    }

    // False when the window could not go on to its next command.
    bool runCommand(const HostileWindow& w, const HostileCommand& c) {
        SCOPED_TRACE(c.name);
        Probe probed;
        const std::string sample = sampleOf(w, c, probed);
        EXPECT_NE(sample.find("\"state\""), std::string::npos)
            << "no well-formed answer to start from: " << sample;
        if (sample.find("\"state\"") == std::string::npos) return inTree(w);
        std::vector<HostileReply> variants = hostileReplies(sample, c.most);
        variants.erase(std::remove_if(variants.begin(), variants.end(),
                                      [&c](const HostileReply& v) { return holdsPiece(c.leftOut, v.what); }),
                       variants.end());
        for (std::size_t i = 0; i < variants.size(); ++i) {
            SCOPED_TRACE(variants[i].what);
            if (!ensureOpen(w)) return false;
            if (i < c.loopback) {
                EXPECT_LT(overLoopback(w, c, probed, variants[i]), kReplyTimeLimitSeconds)
                    << "a frame of the loopback road on " << variants[i].what;
            } else if (!deliver(w, c, probed, variants[i])) {
                return false;
            }
            if (!stands(w, variants[i].what, false)) return false;
        }
        std::printf("hostile replies: %s, %s: %zu variants (%zu on loopback)\n", w.name.c_str(),
                    c.name.c_str(), variants.size(), std::min(variants.size(), c.loopback));
        // Still usable: the well-formed answer is taken as before.
        if (!deliver(w, c, probed, HostileReply{"the sample again", sample})) return false;
        return stands(w, "the well-formed reply", true);
    }

    devserver::GameServer& m_server;
    devserver::DemoWorld* m_world = nullptr;
    HostileSampleSource m_source;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_samples;
};

} // namespace KvTestKit
