// Small makers the world map's panels share: a sprite of a frame that may be missing (an empty sprite
// and one log line then, so a panel still lays out), an Arial label, the texts of "world_CN.json",
// and the regeneration of a city's hit points per interval.
#pragma once

#include "engine/Color.h"

#include <string>

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

struct CityInfoFromLocal;
struct PostInfo;

class WorldArt {
public:
    static eng::Sprite* sprite(const std::string& frame);
    static eng::LabelTTF* label(const std::string& text, float size, const eng::Color3B& color);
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
};

} // namespace Korvane
