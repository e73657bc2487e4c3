// A headless battle field for the replay tests: the sample database, synthetic sprite frames for the
// figures that the sample generals and soldiers name, a report written in the server's compact text
// and loaded into the report model, and a delegate that records what the playback node tells.
#pragma once

#include "battle/KvFightHPTop.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightNodeDelegate.h"
#include "battle/KvFigure.h"
#include "battle/KvGeneralHead.h"
#include "battle/KvTellPanel.h"
#include "frame/KvRCManager.h"
#include "model/KvReportInfo.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvCartoon.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"
#include "support/AppKit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace ReplayTest {

struct Unit {
    int id = 0;
    int row = 0;
    int column = 0;
    bool general = false;
    int facing = 1;
    int width = 1;
};

struct Army {
    std::string name;
    int generalId = 1;
    int level = 5;
    int hp = 100;
    int maxHp = 100;
    int soldierId = 1;
    int skills[3] = {0, 0, 0};
    int anger = 10;
    int maxAnger = 100;
    std::vector<Unit> units;
    int slot = 1;
    int unitHp = 30;
};

inline std::string armyText(const Army& a) {
    std::string units;
    for (std::size_t i = 0; i < a.units.size(); ++i) {
        const Unit& u = a.units[i];
        if (i) units += ':';
        units += std::to_string(i) + "|" + std::to_string(u.id) + "," + std::to_string(u.row) + "&" +
                 std::to_string(u.column) + "," + (u.general ? "1" : "0") + "," + std::to_string(u.facing) +
                 "," + std::to_string(u.width);
    }
    auto skill = [](int id) { return id ? "[" + std::to_string(id) + ",1,1]" : std::string("\"0\""); };
    return "[\"" + a.name + "\"," + std::to_string(a.generalId) + "," + std::to_string(a.level) + "," +
           std::to_string(a.hp) + "," + std::to_string(a.maxHp) + ",0,0,0," + std::to_string(a.soldierId) +
           "," + skill(a.skills[0]) + "," + skill(a.skills[1]) + "," + skill(a.skills[2]) + "," +
           std::to_string(a.anger) + "," + std::to_string(a.maxAnger) + ",\"" + units + "\"," +
           std::to_string(a.slot) + "," + std::to_string(a.unitHp) + "]";
}

// One round: its round-skill texts, its action texts and its anger entries (army name, value). The
// anger source is the last element, whose actor 0 stands on no field.
inline std::string roundText(const std::vector<std::string>& skills, const std::vector<std::string>& actions,
                             const std::vector<std::pair<std::string, int>>& anger = {}) {
    std::string text = "[[";
    for (std::size_t i = 0; i < skills.size(); ++i)
        text += (i ? ",\"" : "\"") + skills[i] + "\"";
    text += "]";
    for (const std::string& action : actions)
        text += ",\"" + action + "\"";
    std::vector<std::pair<std::string, int>> entries = anger;
    // A list of one is not wrapped by the compact text: the tail always holds two entries.
    while (entries.size() < 2)
        entries.push_back({"nobody", 0});
    std::string tail = "a|0:b|";
    for (std::size_t i = 0; i < entries.size(); ++i)
        tail += (i ? "," : "") + entries[i].first + "&" + std::to_string(entries[i].second);
    return text + ",\"" + tail + "\"]";
}

inline std::string attack(int actor, int row, int column, int target, int value) {
    return "a|" + std::to_string(actor) + ":f|" + std::to_string(row) + "&" + std::to_string(column) + "," +
           std::to_string(target) + "&1&" + std::to_string(value) + "&0&0";
}

inline std::string walk(int actor, const std::vector<std::pair<int, int>>& cells) {
    std::string text = "a|" + std::to_string(actor) + ":e|";
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i ? "," : "") + std::to_string(cells[i].first) + "&" + std::to_string(cells[i].second);
    return text;
}

class RecordingDelegate : public Korvane::KvFightNodeDelegate {
public:
    void onFightSkillMove(int column, Korvane::KvFigure*, float centre) override {
        skillMoves.push_back({column, centre});
    }
    void onFightCenterMove(int x) override { centreMoves.push_back(x); }
    void onFightOver() override { ++over; }
    void onDownTime(int seconds) override { downTimes.push_back(seconds); }

    std::vector<std::pair<int, float>> skillMoves;
    std::vector<int> centreMoves;
    int over = 0;
    std::vector<int> downTimes;
};

class ReplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        KvTest::startApp();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        texture = eng::Texture2D::createWithSize(64, 64);
        texture->retain();
        for (const char* name :
             {"general_1_attack", "general_1_defend", "general_2_attack", "general_2_defend",
              "general_3_attack", "general_3_defend", "soldier_1_attack", "soldier_1_defend",
              "soldier_3_attack", "soldier_3_defend"})
            addSheet(name, 1, 42, {});
        // The playback screen caches the battle sheet for itself.
        Korvane::KvRCManager::cacheResource(this, "battle.png", "battle.plist", nullptr);
        Korvane::KvFigure::setRandom([] { return 500; });
        Korvane::UserData::instance()->setVipLv(0);
        Korvane::UserData::instance()->setOffer(0);
        Korvane::SetFile::instance()->showtell = false;
    }
    void TearDown() override {
        if (node) {
            node->removeFromParent();
            node->release();
            node = nullptr;
        }
        Korvane::KvFigure::setRandom(nullptr);
        Korvane::KvReportInfo::s_ReportInfo.clear();
        Korvane::KvRCManager::releaseResources(this, false);
        texture->release();
        eng::TestKit::reset();
    }

    // Frames name_first .. name_last, less the skipped ones, each 40 x 50 points.
    void addSheet(const std::string& name, int first, int last, const std::set<int>& skipped,
                  const eng::Size& size = eng::Size(40, 50)) {
        for (int n = first; n <= last; ++n) {
            if (skipped.count(n)) continue;
            eng::SpriteFrameCache::instance()->addSpriteFrame(
                eng::SpriteFrame::create(texture, eng::Rect(0, 0, size.width, size.height)),
                name + "_" + std::to_string(n) + ".png");
        }
    }

    // Loads a report whose armies and rounds are given as entry texts.
    void loadReport(const std::vector<Army>& attackers, const std::vector<Army>& defenders,
                    const std::vector<std::string>& rounds) {
        auto list = [](const std::vector<Army>& armies) {
            std::string text = "[";
            for (std::size_t i = 0; i < armies.size(); ++i)
                text += (i ? "," : "") + armyText(armies[i]);
            return text + "]";
        };
        std::string report = "[";
        for (std::size_t i = 0; i < rounds.size(); ++i)
            report += (i ? "," : "") + rounds[i];
        report += "]";
        const std::string path = eng::TestKit::writableFolder() + "report.json";
        std::ofstream(path) << "{\"atkName\":\"Liu\",\"dfdName\":\"Cao\",\"atkArmy\":" << list(attackers)
                            << ",\"dfdArmy\":" << list(defenders) << ",\"report\":" << report << "}";
        ASSERT_TRUE(Korvane::KvReportInfo::s_ReportInfo.load(path));
    }

    // One attacking army (general 100 + soldier 101) and one defending army (general 200 + soldier
    // 201), facing each other.
    void loadDuel(const std::vector<std::string>& rounds) {
        Army atk;
        atk.name = "atk";
        atk.units = {{100, 5, 10, true, 1, 2}, {101, 8, 10, false, 1, 1}};
        Army dfd;
        dfd.name = "dfd";
        dfd.generalId = 2;
        dfd.units = {{200, 5, 30, true, -1, 2}, {201, 8, 30, false, -1, 1}};
        loadReport({atk}, {dfd}, rounds);
    }

    // Builds the node and adds it and its widgets to the scene as the playback screen does.
    Korvane::KvFightNode* build(int stageId = 0) {
        node = Korvane::KvFightNode::create(stageId);
        node->retain();
        node->m_delegate = &delegate;
        scene->addChild(node);
        attachWidgets();
        return node;
    }
    void attachWidgets() {
        for (Korvane::KvGeneralHead* head : node->getHeads())
            scene->addChild(head, 2);
        scene->addChild(node->getHPTop());
        if (node->getStartAni() && !node->getStartAni()->getParent())
            scene->addChild(node->getStartAni(), 10000);
        if (node->getTellPanel() && !node->getTellPanel()->getParent())
            scene->addChild(node->getTellPanel(), 10000);
    }
    // Builds, starts and steps past the start animation.
    Korvane::KvFightNode* play(int stageId = 0) {
        build(stageId);
        start();
        return node;
    }
    // Starts the built node and steps until its start animation has ended.
    void start() {
        node->startFight();
        for (int i = 0; i < 120 && node->getStartAni() && node->getStartAni()->isVisible(); ++i)
            eng::TestKit::step();
        eng::TestKit::step();
    }
    // Steps until the node reports the end once more or the frames run out; the frames stepped.
    int runToEnd(int maxFrames = 3000) {
        int frames = 0;
        const int before = delegate.over;
        while (delegate.over == before && frames < maxFrames) {
            eng::TestKit::step();
            ++frames;
        }
        return frames;
    }

    eng::Scene* scene = nullptr;
    eng::Texture2D* texture = nullptr;
    Korvane::KvFightNode* node = nullptr;
    RecordingDelegate delegate;
};

} // namespace ReplayTest
