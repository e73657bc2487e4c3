// The country windows' shared screen.
#include "world/CountryJoinArt.h"

#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "world/WorldArt.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

#include <cstdint>

namespace Korvane {

namespace {
// Lays out the country choice on a given panel: background, header, one action button and three
// country buttons, each with a hidden highlight. Index 0 to 2 runs through the name stems, the
// buttons and the highlights alike, while the button tags run from 1 to 3. build must come first;
// resetFlash then moves the single visible highlight and flashed reads it back from visibility
// alone. The dim cover is independent of all this.
const char* const kStems[3] = {"yang", "liang", "yue"};
constexpr float kCountryGap = 168;
constexpr float kCountryY = 168;
constexpr std::uint8_t kDimOpacity = 200;
} // namespace

bool CountryJoinArt::build(eng::Node* panel, KvButtonDelegate* delegate) {
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvSprite* background = KvSprite::spriteWithFile("wars_join_bg.jpg");
    // Without the background picture the window's size serves for the layout.
    const eng::Size size = background ? background->getContentSize() : win;
    content = eng::Node::create();
    content->setContentSize(size);
    // Makes the centre anchor count, so the content is centred in the window.
    content->ignoreAnchorPointForPosition(false);
    content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    content->setPosition(win.width / 2, win.height / 2);
    panel->addChild(content);
    if (background) {
        background->setPosition(size.width / 2, size.height / 2);
        // Scaled by width alone: a picture 960 wide in a 480 window gets 0.5. The content keeps
        // the unscaled size, and the positions below are worked out from it.
        if (size.width > 0) background->setScale(win.width / size.width);
        content->addChild(background);
    }
    eng::Sprite* header = WorldArt::sprite("wars_join_header.png");
    header->setPosition(size.width / 2, size.height - header->getContentSize().height);
    content->addChild(header, 1);

    action = KvButton::buttonWithImages("wars_join_addup.png", "wars_join_adddown.png",
                                        "wars_join_adddisable.png", "com_click.wav");
    // On a missing button build stops here with the content already attached to the panel; nothing
    // is taken down.
    if (!action) return false;
    action->m_delegate = delegate;
    action->setPosition(size.width / 2, 26);
    content->addChild(action, 2);
    for (int i = 0; i < 3; ++i) {
        const std::string up = std::string("wars_join_") + kStems[i] + ".png";
        const std::string grey = std::string("wars_join_") + kStems[i] + "_invalid.png";
        // The grey picture serves for both the pressed and the disabled look.
        KvButton* button = KvButton::buttonWithImages(up.c_str(), grey.c_str(), grey.c_str(), nullptr);
        if (!button) return false;
        // The middle button stands at the centre and the others 168 to its left and right.
        const float x = size.width / 2 + kCountryGap * static_cast<float>(i - 1);
        button->setPosition(x, kCountryY);
        // Tags start at 1, so a click handler subtracts 1 to get the index resetFlash takes.
        button->setTag(i + 1);
        button->m_delegate = delegate;
        content->addChild(button, 2);
        countries[static_cast<std::size_t>(i)] = button;
        eng::Sprite* highlight = WorldArt::sprite(std::string("wars_join_take") + kStems[i] + ".png");
        // The highlights are nudged to fit their buttons: (1, -12), (2, -12) and (0, 0) from left
        // to right.
        const float shiftX = i == 0 ? 1.0f : i == 1 ? 2.0f : 0.0f;
        const float shiftY = i == 2 ? 0.0f : -12.0f;
        highlight->setPosition(x + shiftX, kCountryY + shiftY);
        highlight->setVisible(false);
        content->addChild(highlight, 3);
        highlights[static_cast<std::size_t>(i)] = highlight;
    }
    return true;
}

void CountryJoinArt::resetFlash(int index) {
    if (index < 0 || index > 2) return;
    eng::Sprite* chosen = highlights[static_cast<std::size_t>(index)];
    // Choosing the highlight already on show returns early, so actions running on it are not cut
    // off.
    if (!chosen || chosen->isVisible()) return;
    // All are hidden before one is shown, which keeps at most one visible; flashed returns the
    // first it finds.
    for (eng::Sprite* highlight : highlights) {
        if (!highlight) continue;
        highlight->stopAllActions();
        highlight->setVisible(false);
    }
    chosen->setVisible(true);
}

int CountryJoinArt::flashed() const {
    for (int i = 0; i < 3; ++i)
        if (highlights[static_cast<std::size_t>(i)] && highlights[static_cast<std::size_t>(i)]->isVisible())
            return i;
    return -1;
}

void CountryJoinArt::addDimCover(eng::Node* panel, eng::LayerColor*& cover) {
    // The caller keeps the pointer, and one already set means the cover is up, so repeated calls
    // add it only once.
    if (cover) return;
    const eng::Size win = eng::Director::instance()->getWinSize();
    cover = eng::LayerColor::create(eng::Color4B(0, 0, 0, kDimOpacity), win.width, win.height);
    cover->ignoreAnchorPointForPosition(false);
    cover->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cover->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    // The negative order draws the cover beneath the panel's children of order 0 and above.
    panel->addChild(cover, -1);
}

} // namespace Korvane
