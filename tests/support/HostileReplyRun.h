// Runs a feature window through hostile replies of its own commands, for the folders' hostile-reply
// tests. Per command: the window sends it on loopback to the demo world, whose answer is kept as the
// well-formed sample; the first variants go the same road (scripted on the stand-in), the others
// straight to the reply handler the channel held for the request, in a PostInfo as the channel
// builds it. After each: a few frames, every open box closed, the window still in the tree (or
// honestly closed and opened again), and no handler call over a second (a hang guard, not a timing
// goal). Test-side only; main thread.
#pragma once

#include "support/HostileReplies.h"
#include "support/ReplyTimeLimit.h"

#include "engine/Node.h"
#include "engine/TestKit.h"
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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace KvTestKit {

// How many variants of a command go the loopback road, unless the command says otherwise.
constexpr std::size_t kHostileLoopback = 4;

// One command of a window.
struct HostileCommand {
    std::string name;
    int cmdId = 0;
    // Makes the window post the command.
    std::function<void()> send;
    // The reply handler to feed; unset: the delegate the channel held, which must then be a model
    // (not a node) or the window itself.
    std::function<Korvane::KvHttpPost1Delegate*()> handler;
    std::size_t most = 200;
    // 0 for a command the window cannot send twice in a row (it moves one piece out of its slot):
    // its variants then all go straight to the handler.
    std::size_t loopback = kHostileLoopback;
    // Variants whose description holds one of these are left out (a fault of another folder's
    // code that its owner mends); say why where the command is listed.
    std::vector<std::string> leftOut = {};
};

struct HostileWindow {
    std::string name;
    // Opens the window on loopback and lets its own requests settle.
    std::function<void()> open;
    // The live window, null when it is not open.
    std::function<eng::Node*()> window;
    // After each variant: closes what a reply opened besides boxes, ends a battle it started.
    std::function<void()> tidy;
    std::vector<HostileCommand> commands;
};

class HostileReplyRun {
public:
    explicit HostileReplyRun(devserver::DemoWorld& world) : m_world(world) {
        m_world.game().setHandler([this](const devserver::GameRequest& request) {
            std::optional<devserver::GameReply> answer = m_world.answer(request);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (answer) m_samples[request.route] = answer->body;
            return answer;
        });
    }

    static bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::TestKit::step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool channelIdle() {
        Korvane::KvHttpPost1* channel = Korvane::KvHttpPost1::instance();
        return channel->getChannelState() == Korvane::KvHttpPost1::Idle && channel->getQueueLength() == 0;
    }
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
    static std::string routeOf(int cmdId) {
        const char* path = Korvane::KvHttpRoute::path(cmdId);
        return path ? devserver::GameServer::routeOf(path) : std::string();
    }

    void run(const HostileWindow& w) {
        for (const HostileCommand& c : w.commands)
            runCommand(w, c);
    }

private:
    struct Probe {
        Korvane::KvHttpPost1Delegate* delegate = nullptr;
        bool fromWindow = false;
        std::string query;
        void* userData = nullptr;
    };

    // False (reported) when the window cannot be opened again.
    bool ensureOpen(const HostileWindow& w) {
        if (w.window() && w.window()->getParent()) return true;
        w.open();
        EXPECT_NE(w.window(), nullptr) << w.name << " could not be opened again";
        return w.window() != nullptr;
    }

    void settle(const HostileWindow& w) {
        stepUntil([] {
            closeBoxes();
            return channelIdle();
        });
        eng::TestKit::step(3);
        closeBoxes();
        if (w.tidy) w.tidy();
        closeBoxes();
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
        if (p.fromWindow) return dynamic_cast<Korvane::KvHttpPost1Delegate*>(w.window());
        return p.delegate;
    }

    // False when there was no window or no handler to feed.
    bool deliver(const HostileWindow& w, const HostileCommand& c, const Probe& p,
                 const HostileReply& variant) {
        if (!ensureOpen(w)) return false;
        Korvane::KvHttpPost1Delegate* handler = handlerOf(w, c, p);
        EXPECT_NE(handler, nullptr) << w.name << " " << c.name;
        if (!handler) return false;
        Korvane::PostInfo* info = Korvane::PostInfo::create();
        info->cmdId = c.cmdId;
        info->status = Korvane::PostInfo::Success;
        info->query = p.query;
        info->userData = p.userData;
        info->delegate = handler;
        info->reply = variant.body;
        const auto start = std::chrono::steady_clock::now();
        handler->onHttpPostBack(info);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration<double>(took).count(), kReplyTimeLimitSeconds)
            << w.name << " " << c.name << " took too long on " << variant.what;
        settle(w);
        return true;
    }

    void runCommand(const HostileWindow& w, const HostileCommand& c) {
        SCOPED_TRACE(w.name + " " + c.name);
        const std::string route = routeOf(c.cmdId);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_samples.erase(route);
        }
        Probe probed;
        const bool sent = probe(w, c, probed);
        EXPECT_TRUE(sent) << "the window did not send its command";
        if (!sent) return;
        settle(w);
        std::string sample;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            sample = m_samples[route];
        }
        EXPECT_FALSE(sample.empty()) << "no well-formed answer to start from";
        if (sample.empty()) return;
        if (!c.handler && !probed.fromWindow && dynamic_cast<const eng::Node*>(probed.delegate)) {
            ADD_FAILURE() << "a node other than the window answers: name its handler";
            return;
        }
        std::vector<HostileReply> variants = hostileReplies(sample, c.most);
        variants.erase(std::remove_if(variants.begin(), variants.end(),
                                      [&c](const HostileReply& v) {
                                          for (const std::string& piece : c.leftOut)
                                              if (v.what.find(piece) != std::string::npos) return true;
                                          return false;
                                      }),
                       variants.end());
        for (std::size_t i = 0; i < variants.size(); ++i) {
            SCOPED_TRACE(variants[i].what);
            if (i < c.loopback) {
                if (!ensureOpen(w)) return;
                m_world.game().reply(route, devserver::GameReply::json(variants[i].body));
                c.send();
                settle(w);
            } else if (!deliver(w, c, probed, variants[i])) {
                return;
            }
        }
        std::printf("hostile replies: %s, %s: %zu variants (%zu on loopback)\n", w.name.c_str(),
                    c.name.c_str(), variants.size(), std::min(variants.size(), c.loopback));
        // Still usable: the well-formed answer is taken as before.
        deliver(w, c, probed, HostileReply{"the sample again", sample});
        if (ensureOpen(w)) {
            EXPECT_NE(w.window()->getParent(), nullptr) << "the window left the tree";
        }
    }

    devserver::DemoWorld& m_world;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_samples;
};

} // namespace KvTestKit
