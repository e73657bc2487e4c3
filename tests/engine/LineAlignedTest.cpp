#include "engine/FadeTo.h"
#include "engine/LayerColor.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A game-side node with fields of its own: it inherits the placement, as the frame's layout assumes.
struct GameNode : eng::Node {
    char odd[13] = {};
};

bool startsOnLine(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object) % eng::kCacheLine == 0;
}

TEST(LineAligned, NodesAndActionsStartOnACacheLineWhateverTheirSize) {
    eng::TestKit::reset();
    // Several rounds, so that objects of differing sizes follow one another on the heap.
    for (int round = 0; round < 4; ++round) {
        auto* game = new GameNode();
        eng::MoveBy* move = eng::MoveBy::create(0.5f, eng::Point(1, 1));
        eng::FadeTo* fade = eng::FadeTo::create(0.5f, 10);
        eng::Sequence* sequence = eng::Sequence::create({move, fade});
        const std::vector<std::pair<const char*, const void*>> objects = {
            {"Node", eng::Node::create()},
            {"LayerColor", eng::LayerColor::create(eng::Color4B(1, 2, 3, 4), 4, 4)},
            {"Sprite", eng::Sprite::create()},
            {"GameNode", game},
            {"MoveBy", move},
            {"FadeTo", fade},
            {"Sequence", sequence},
            {"RepeatForever", eng::RepeatForever::create(sequence)},
        };
        for (const auto& [name, object] : objects)
            EXPECT_TRUE(startsOnLine(object)) << name << " in round " << round;
        // Freed through the aligned path: a mismatch shows under the sanitizers.
        game->release();
    }
    eng::TestKit::reset();
}

} // namespace
