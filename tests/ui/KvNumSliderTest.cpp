// The raised-text tiles and the number and node sliders: locked tiles and the unlocked limit under
// flicks, the selection scale, the year suffix, setNum with an absent number, pages past the last
// index or the last tile, fewer than one visible tile and an empty value list; frames stepped.
#include "UiFixture.h"

#include "frame/KvTouchHandler.h"
#include "ui/Kv3DText.h"
#include "ui/KvClipLayer.h"
#include "ui/KvNumSlider.h"
#include "ui/KvNumSliderDelegate.h"
#include "ui/KvSNum.h"
#include "ui/KvSlider.h"
#include "ui/KvSliderDelegate.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include "engine/LabelTTF.h"

#include <vector>

namespace {

using namespace Korvane;

// One recorder serves both slider kinds, with a separate list for each, so a test can check the
// exact values reported and how often.
struct Picks : KvNumSliderDelegate, KvSliderDelegate {
    void onNumSliderSel(int number) override { numbers.push_back(number); }
    void onSliderPage(int page) override { pages.push_back(page); }
    std::vector<int> numbers;
    std::vector<int> pages;
};

class KvNumSliderTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        KvTouchHandler::sharedHandler();
        addFrame("num_bg.png", 240, 40);
        addFrame("num_fg.png", 240, 40);
    }
    // Builds a picker whose lower left corner is at (0, 100). With 40 high pictures it covers y
    // 100 to 140, so touches at y 120 run along its middle. Returns null when the slider cannot be
    // created, and then nothing is added to the scene.
    KvNumSlider* picker(float width = 200) {
        KvNumSlider* slider = KvNumSlider::create(width, "num_bg.png", "num_fg.png");
        if (!slider) return nullptr;
        slider->setAnchorPoint(eng::Point(0, 0));
        slider->setPosition(eng::Point(0, 100));
        slider->m_delegate = &picks;
        m_scene->addChild(slider);
        return slider;
    }
    // A quick flick to the left across the picker.
    void flickLeft() {
        // Eight moves of 15 points, 0.01 s apart, carry the finger from x 200 to x 80 in under a
        // tenth of a second, fast enough to be taken as a flick rather than a slow drag.
        eng::TestKit::touchBegin(0, eng::Point(200, 120), m_time);
        for (int i = 1; i <= 8; ++i)
            eng::TestKit::touchMove(0, eng::Point(200 - 15.0f * float(i), 120), m_time + 0.01 * i);
        eng::TestKit::touchEnd(0, eng::Point(80, 120), m_time + 0.09);
        // Touch times are passed in by hand. The jump of 5 s keeps the next flick apart from this
        // one, and the frames stepped afterwards let the strip come to rest.
        m_time += 5;
        eng::TestKit::advance(1.5f);
    }
    // Gives 10, 20, 30 and so on, so a tile's number is never equal to its index and mixing the
    // two up would show.
    static std::vector<int> values(int n) {
        std::vector<int> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(i * 10);
        return out;
    }

    // The slider keeps a plain pointer to this recorder, so it is a member of the fixture and not
    // a local of picker(). Each test gets a new fixture and so starts with empty lists.
    Picks picks;
    double m_time = 10;
};

TEST_F(KvNumSliderTest, TilesAfterTheLastIndexAreLockedAndNeverReached) {
    KvNumSlider* slider = picker();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getWindowSize(), eng::Size(200, 40));
    // The pictures are 240 wide and the window 200, so the clip is inset by (240 - 200) / 2 = 20.
    EXPECT_EQ(slider->getClip()->getPosition(), eng::Point(20, 0));
    // Eight tiles, last selectable index 3, five visible at once: each tile is 200 / 5 = 40 wide,
    // and tiles 4 to 7 are locked.
    slider->creatList(values(8), 3, 5, 12, nullptr);
    ASSERT_EQ(slider->getTiles().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        KvSNum* tile = slider->getTiles()[i];
        // Two tile widths of padding put tile 0 at x 80, the middle of the five visible places.
        // Tile 7 lands at 80 + 280 = 360.
        EXPECT_EQ(tile->getPosition().x, 40 * 2 + 40 * i) << "tile i is centred on page i";
        EXPECT_EQ(tile->getContentSize(), eng::Size(40, 40));
        EXPECT_EQ(tile->getFrontLabel()->getColor(), i > 3 ? Kv3DText::kDark : tile->getOwnColor());
    }
    EXPECT_EQ(slider->getPager()->m_pageWidth, 40);
    // Padding on both sides lets the first and the last tile reach the middle: 80 * 2 + 320 = 480.
    EXPECT_EQ(slider->getPager()->getContentSize().width, 80 * 2 + 40 * 8);
    EXPECT_EQ(slider->getSelected(), slider->getTiles()[0]);
    EXPECT_EQ(slider->getNum(), 10);

    // Six flicks push well beyond the limit, so the strip is tested against the last index and not
    // just for a single move.
    for (int i = 0; i < 6; ++i)
        flickLeft();
    EXPECT_GT(slider->getNum(), 10) << "the flicks moved the strip";
    EXPECT_LE(slider->getNum(), 40) << "never past the fourth tile";
    ASSERT_FALSE(picks.numbers.empty());
    // Checks every number reported on the way, since a locked tile passed for a moment would not
    // show in the final value.
    for (int number : picks.numbers)
        EXPECT_LE(number, 40);

    // A page past the last index moves nothing that the owner hears of.
    picks.numbers.clear();
    int selected = slider->getNum();
    // Page 5 has a tile but lies past the last index 3, -1 lies before the strip, and 99 has no
    // tile at all. Each must be refused before the selection or the owner is touched.
    slider->onScrollPageChanged(5);
    slider->onScrollPageChanged(-1);
    slider->onScrollPageChanged(99);
    EXPECT_EQ(slider->getNum(), selected);
    EXPECT_TRUE(picks.numbers.empty());
}

TEST_F(KvNumSliderTest, SelectionIsDrawnLargerAndSetNumFindsTheTile) {
    KvNumSlider* slider = picker();
    slider->creatList(values(5), 4, 3, 12, nullptr);
    KvSNum* first = slider->getTiles()[0];
    EXPECT_EQ(first->getFrontLabel()->getScale(), 1.5f);
    slider->setPageIndex(2, false);
    // The page change is looked at after a frame has been stepped. Even without animation, do not
    // rely on the selection changing inside setPageIndex.
    eng::TestKit::step();
    EXPECT_EQ(slider->getNum(), 30);
    // The exact list also shows that building the tiles, which selects the first one, reports
    // nothing to the owner.
    EXPECT_EQ(picks.numbers, std::vector<int>{30});
    EXPECT_EQ(first->getFrontLabel()->getScale(), 1.0f) << "back to its size";
    EXPECT_EQ(slider->getTiles()[2]->getDarkLabel()->getScale(), 1.5f);

    slider->setNum(50, true);
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(slider->getNum(), 50);
    // 50 stands on tile 4, so the strip is shifted left by four pages. The page width is read back
    // because 200 / 3 is not a whole number.
    EXPECT_EQ(slider->getPager()->getPosition().x, -4 * slider->getPager()->m_pageWidth);
    picks.numbers.clear();
    slider->setNum(77, false);
    // Five tiles have indexes 0 to 4, so 5 is the first one off the end.
    slider->setPageIndex(5, false);
    slider->setPageIndex(-1, false);
    eng::TestKit::step();
    EXPECT_EQ(slider->getNum(), 50) << "a number no tile shows and pages off the strip do nothing";
    EXPECT_TRUE(picks.numbers.empty());

    slider->setIsEnable(false);
    EXPECT_FALSE(slider->getPager()->isTouchEnable());
    EXPECT_FALSE(slider->getPager()->m_scrollEnabled);
}

TEST_F(KvNumSliderTest, DegenerateListsLeaveAUsablePicker) {
    KvNumSlider* slider = picker();
    // A visible count of 0 is raised to 1, which also avoids dividing by zero. One tile then fills
    // the window: it is 200 wide, needs no padding, and tile 1 stands at x 200.
    slider->creatList(values(3), 2, 0, 12, nullptr);
    ASSERT_EQ(slider->getTiles().size(), 3u) << "fewer than one visible tile counts one";
    EXPECT_EQ(slider->getTiles()[1]->getContentSize().width, 200);
    EXPECT_EQ(slider->getTiles()[1]->getPosition().x, 200);
    EXPECT_EQ(slider->getPager()->m_pageWidth, 200);

    KvXScrollLayer* pager = slider->getPager();
    slider->creatList({}, 0, 3, 12, nullptr);
    EXPECT_EQ(slider->getPager(), pager) << "an empty list changes nothing";
    EXPECT_EQ(slider->getTiles().size(), 3u);

    // The count form has no limit: its last index is one past the last tile.
    slider->creatList(4, 3, 12);
    EXPECT_EQ(slider->getLastIndex(), 4);
    EXPECT_EQ(slider->getPager()->m_pageCount, 4) << "the strip rests on tiles only";
    // Index 4 passes the limit but has no tile, so the lookup must be guarded by the tile count as
    // well. The selection stays on number 1.
    slider->onScrollPageChanged(4);
    EXPECT_EQ(slider->getNum(), 1);
    slider->onScrollPageChanged(3);
    EXPECT_EQ(slider->getNum(), 4);
    for (KvSNum* tile : slider->getTiles())
        EXPECT_EQ(tile->getFrontLabel()->getColor(), tile->getOwnColor()) << "nothing locked";
}

TEST_F(KvNumSliderTest, TilesShowTwoDigitsWithTheOptionalYearAndPictures) {
    KvSNum* num = KvSNum::create(eng::Size(40, 40), 12);
    // The second argument acts as a switch: any text that is not null adds the year suffix, and
    // the text itself is not shown. Numbers below ten are padded to two digits, and 123 keeps all
    // three.
    num->setnum(5, "any");
    EXPECT_EQ(num->getFrontLabel()->getString(), "05年");
    EXPECT_EQ(num->getLightLabel()->getString(), "05年");
    num->setnum(5, nullptr);
    EXPECT_EQ(num->getDarkLabel()->getString(), "05");
    num->setnum(123, nullptr);
    EXPECT_EQ(num->getText(), "123");
    // The raised look comes from two copies half a point off the centre (20, 20), in opposite
    // directions: the light one at (20.5, 19.5), the dark one at (19.5, 20.5).
    EXPECT_EQ(num->getLightLabel()->getPosition(), eng::Point(20.5f, 19.5f));
    EXPECT_EQ(num->getDarkLabel()->getPosition(), eng::Point(19.5f, 20.5f));
    // Locking turns the copy that is normally dark white, and unlocking must bring its dark colour
    // back.
    num->setLock(true);
    EXPECT_EQ(num->getDarkLabel()->getColor(), eng::Color3B::WHITE);
    num->setLock(false);
    EXPECT_EQ(num->getDarkLabel()->getColor(), Kv3DText::kDark);
    num->setColor(eng::Color3B(1, 2, 3));
    EXPECT_EQ(num->getFrontLabel()->getColor(), eng::Color3B(1, 2, 3));

    // Built from a picture, the tile answers the same calls as a text tile: selection scales the
    // picture by 1.5 and locking tints it grey.
    Kv3DText* picture = Kv3DText::create(eng::Size(40, 40), "num_fg.png");
    ASSERT_NE(picture, nullptr);
    picture->setText("ignored");
    picture->setSel(true);
    EXPECT_EQ(picture->getPicture()->getScale(), 1.5f);
    picture->setLock(true);
    EXPECT_EQ(picture->getPicture()->getColor(), eng::Color3B(100, 100, 100));
    // A missing picture makes create return null for tiles and sliders alike, so callers have to
    // check the result.
    EXPECT_EQ(Kv3DText::create(eng::Size(40, 40), "missing.png"), nullptr);
    EXPECT_EQ(KvNumSlider::create(200, "missing.png", nullptr), nullptr);
}

TEST_F(KvNumSliderTest, NodeSliderReportsPagesUpToItsLastIndex) {
    KvSlider* slider = KvSlider::create(200, "num_bg.png", "num_fg.png");
    ASSERT_NE(slider, nullptr);
    slider->m_listener = &picks;
    m_scene->addChild(slider);
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < 4; ++i)
        nodes.push_back(eng::Node::create());
    // This node already has a parent. It still counts as an entry of the list, but the slider must
    // not take it away from that parent.
    eng::Node* owned = eng::Node::create();
    m_scene->addChild(owned);
    nodes.push_back(owned);
    // Last index 2 and two visible nodes, so each page is 200 / 2 = 100 wide. Nodes are placed by
    // their centre: node 1 is at 50 of padding + 100 + half a page = 200.
    slider->creatList(nodes, 2, 2);
    EXPECT_EQ(nodes[1]->getPosition(), eng::Point(200, 0));
    EXPECT_EQ(owned->getParent(), m_scene) << "a node with a parent is left where it is";
    // All five nodes count towards the width, 100 of padding + 500 = 600, while the page count
    // stops at last index + 1 = 3.
    EXPECT_EQ(slider->getPager()->getContentSize().width, 200 - 100 + 100 * 5);
    EXPECT_EQ(slider->getPager()->m_pageCount, 3);
    slider->setPageIndex(2, false);
    eng::TestKit::step();
    EXPECT_EQ(slider->getPageIndex(), 2);
    // Node 3 exists but lies past the last index, so neither the page nor the owner's list
    // changes.
    slider->setPageIndex(3, false);
    eng::TestKit::step();
    EXPECT_EQ(slider->getPageIndex(), 2);
    EXPECT_EQ(picks.pages, std::vector<int>{2});
    // Calls the scroll callback directly, past the checks in setPageIndex, to show that the
    // callback applies the limit itself.
    slider->onScrollPageChanged(3);
    EXPECT_EQ(picks.pages, std::vector<int>{2});
}

} // namespace
