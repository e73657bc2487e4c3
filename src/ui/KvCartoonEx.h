// The frame-animation player built on the game's sprite itself, for frames already in the frame
// cache: the animations run on the sprite, which can hide itself after a single run. Main thread.
#pragma once

#include "ui/KvAiniInfo.h"
#include "ui/KvCartoonAnimations.h"
#include "ui/KvSprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Animate;
class FiniteTimeAction;
} // namespace eng

namespace Korvane {

class KvCartoonEx : public KvSprite {
public:
    // Frames "name_0.png" ...; autoreleased; a null sound is none.
    static KvCartoonEx* create(const char* name, int frameCount, const char* sound, float delay);
    ~KvCartoonEx() override;

    using KvSprite::init;
    bool init(const char* name, int frameCount, const char* sound, float delay);
    // Appends an animation and shows its first frame.
    void addAni(const char* name, int frameCount, float delay, int repeat, float pause);
    // Replaces every animation with one; a null sound keeps the old one.
    void changeAni(const char* name, int frameCount, const char* sound, float delay);

    // As KvCartoon::play.
    void play(bool loop, eng::FiniteTimeAction* callback = nullptr, int frame = 0);
    void stop();

    const std::vector<KvAiniInfo>& getInfos() const { return m_animations.infos(); }
    const std::vector<eng::Animate*>& getAnimations() const { return m_animations.animations(); }
    const std::string& getSound() const { return m_sound; }

    std::uint8_t m_frameCount = 0;
    // Hides the sprite after each animation of a single run.
    bool m_hideAfterRun = false;

protected:
    KvCartoonEx() = default;

private:
    void appendAnimation(const char* name, int frameCount, float delay, int repeat, float pause);

    KvCartoonAnimations m_animations;
    std::string m_sound;
};

} // namespace Korvane
