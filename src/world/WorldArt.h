// Small makers the world map's panels share: a sprite of a frame that may be missing (an empty sprite
// and one log line then, so a panel still lays out), an Arial label, the texts of "world_CN.json",
// and the regeneration of a city's hit points per interval.
#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
class LabelTTF;
class Node;
class Sprite;
struct Size;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvClipLayer;
class KvHttpPost1Delegate;
class KvScrollLayer;
struct CityInfoFromLocal;
class PostInfo;

class WorldArt {
public:
    static eng::Sprite* sprite(const std::string& frame);
    static eng::LabelTTF* label(const std::string& text, float size, const eng::Color3B& color);
    // An Arial label anchored at its left middle at (x, y) in the parent.
    static eng::LabelTTF* leftLabel(eng::Node* parent, const std::string& text, float size,
                                    const eng::Color3B& color, float x, float y, int z = 1);
    // Shows the frame on the sprite when the frame is known.
    static void showFrame(eng::Sprite* sprite, const std::string& frame);
    // "wars_country_%d.png" (or its "_small" flag) of a country: 0, neutral, shows the first flag.
    static std::string flagFrame(int country, bool small = false);
    // The name of a city type, "city_type_%d" of "world_CN.json".
    static std::string cityTypeText(int type);
    // Asks for a city's hit points (command 143) for the delegate.
    static void reqGetCityHp(KvHttpPost1Delegate* delegate, int cityId);
    // The text under key in "world_CN.json"; empty when missing.
    static const char* text(const char* key);
    // "world_124" filled with the interval and the hit points regained in it: the percentage
    // "get_city_hp" of the full hit points, in whole numbers.
    static std::string regeneration(const CityInfoFromLocal& row);
    // A city's hit points reply (command 143, status 3) as "hp/full"; false for any other reply, and
    // for one without its member, which shows the bad-data box.
    static bool cityHpText(PostInfo* info, int fullHp, std::string& out);
    // "%02d:%02d:%02d" of a count of seconds.
    static std::string clock(int seconds);
    // How many of count entries, pitch points apart along a side of the window extent points long, a
    // list that does not scroll shows: those that start within the window (the rest could never be
    // seen). One log line under tag when it leaves entries out.
    static std::size_t shownOnScreen(std::size_t count, float pitch, float extent, const char* tag);
    // The medal bonus of count cities of the type from "city_type_add_medal_reward" ("type:factor"
    // pairs joined by '|', the factor a decimal fraction), in hundredths of a percent and whole numbers
    // (0.03 × 100 in floating point truncates to 2); 0 for a type the key does not name.
    static long long medalBonusHundredths(int type, int count);
    // "%d%%" of a bonus in hundredths of a percent, its integer part.
    static std::string percentText(long long hundredths);
    // A claimed medal reward (the reply of 118): the player's feats grow by its "feats", and "world_10"
    // with the feats then held floats up from the node's centre.
    static void claimFeats(eng::Dictionary* member, eng::Node* node);
    // The modal bad-data box ("CURLE_BADDATA" / "tip") and one log line for a reply without member.
    static void badData(const char* tag, int cmdId, const char* member);
    // A two-page panel's title line across its content of the given width and its two tabs on it,
    // titled by the "world_CN.json" keys, reporting to listener, the first held; false when a tab
    // cannot be made.
    static bool addTabs(eng::Node* content, float width, const char* first, const char* second,
                        KvButtonDelegate* listener, KvButton* (&tabs)[2]);
    // When button is the tab not held, moves the held face to it, makes it the selected one and gives
    // its index; -1 for any other button.
    static int switchTab(KvButton* (&tabs)[2], const KvButton* button, int& selected);
    // A list of the size: a clip layer as large, and the hidden floating arrow that shows there is
    // more, its foot on the list's foot or, arrowBelow, one arrow's height under it. The clip is null
    // when it cannot be made.
    struct ListFrame {
        KvClipLayer* clip = nullptr;
        eng::Node* arrow = nullptr;
    };
    static ListFrame dressList(eng::Node* list, const eng::Size& size, bool arrowBelow);

    // The rows of a long list that a frame draws: those in view at a scroll offset (0 the bottom
    // end, frameHeight - content height the top), one more each side.
    struct RowWindow {
        std::size_t first = 0;
        std::size_t last = 0; // one past
    };
    static RowWindow rowsInView(std::size_t count, float offset, float rowHeight, float frameHeight);
};

} // namespace Korvane
