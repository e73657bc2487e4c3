// Shared set-up of the widget tests: a clean engine with the fixed text metric and a running
// scene, sprite frames registered from code, and small sheets (png and plist) written into the
// test's own assets folder for widgets that cache their own art.
#pragma once

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "ui/KvMessageTip.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace KvUiTest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        Korvane::KvMessageTip::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        m_root = eng::TestKit::writableFolder() + "ui-assets";
        eng::FileUtils::instance()->reset();
        eng::FileUtils::instance()->setAssetsRoot(m_root);
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
    }
    void TearDown() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(nullptr);
    }

    // One frame of its own texture, w x h pixels.
    static eng::SpriteFrame* addFrame(const std::string& name, float w, float h) {
        eng::Texture2D* texture = eng::Texture2D::createWithSize(static_cast<int>(w), static_cast<int>(h));
        eng::SpriteFrame* frame = eng::SpriteFrame::create(texture, eng::Rect(0, 0, w, h));
        eng::SpriteFrameCache::instance()->addSpriteFrame(frame, name);
        return frame;
    }
    // "base_0.png" ... "base_{count-1}.png", each 8 x 8.
    static void addSeries(const std::string& base, int count) {
        for (int i = 0; i < count; ++i)
            addFrame(base + "_" + std::to_string(i) + ".png", 8, 8);
    }
    static eng::SpriteFrame* frame(const std::string& name) {
        return eng::SpriteFrameCache::instance()->spriteFrameByName(name);
    }

    // A sheet "atlas.plist" of frames "action_0.png" ... with its picture "atlas.<ext>".
    void writeSheet(const std::string& atlas, const std::string& action, int frames, const std::string& ext) {
        write(atlas + "." + ext, png(8 * static_cast<std::uint32_t>(frames), 8));
        std::string body;
        for (int i = 0; i < frames; ++i)
            body += "<key>" + action + "_" + std::to_string(i) +
                    ".png</key><dict><key>frame</key><string>{{" + std::to_string(8 * i) +
                    ",0},{8,8}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                    "<key>sourceSize</key><string>{8,8}</string></dict>";
        write(atlas + ".plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + body +
                  "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></"
                  "plist>");
    }
    void write(const std::string& name, const std::string& body) {
        ASSERT_TRUE(eng::FileUtils::instance()->writeFile(m_root + "/" + name, body.data(), body.size()));
    }

    static std::string png(std::uint32_t w, std::uint32_t h) {
        testimg::Bytes bytes = testimg::makePng(w, h);
        return std::string(bytes.begin(), bytes.end());
    }

    std::string m_root;
    eng::Scene* m_scene = nullptr;
};

} // namespace KvUiTest
