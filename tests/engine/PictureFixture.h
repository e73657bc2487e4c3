// A gtest fixture for the picture tests: a clean engine (the game's screen, content scale 2), empty
// texture and sprite-frame caches, and a temporary assets folder that tests fill with tiny files.
#pragma once

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextureCache.h"

#include "support/TestImages.h"

#include <gtest/gtest.h>

class PictureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::instance()->setAssetsRoot(assets.path);
    }
    void TearDown() override {
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TestKit::reset();
    }
    void png(const std::string& name, int w, int h) {
        testimg::writeFile(assets / name, testimg::makePng(w, h));
    }
    void text(const std::string& name, const std::string& body) { testimg::writeText(assets / name, body); }

    testimg::TempDir assets;
};
