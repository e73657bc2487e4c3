// A node that plays flip-book animations on one inner sprite, once or looping, optionally firing a
// call-back at a chosen frame and playing a sound. It can load its own sprite sheet through the
// resource cache, and lets go of every sheet it cached when destroyed. Main thread only.
#pragma once

#include "ui/KvAiniInfo.h"
#include "ui/KvCartoonAnimations.h"

#include "engine/Node.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Animate;
class FiniteTimeAction;
} // namespace eng

namespace Korvane {

class KvSprite;

class KvCartoon : public eng::Node {
public:
    // Frames "name_0.png" ... already in the frame cache. Autoreleased; a null sound is none.
    static KvCartoon* create(const char* name, int frameCount, const char* sound, float delay);
    // The sheet of atlas (its pvr.ccz, else its png, with its plist) cached for this cartoon,
    // the frames of the action.
    static KvCartoon* create(const char* atlas, const char* action, const char* sound, float delay);
    ~KvCartoon() override;

    using eng::Node::init;
    bool init(const char* name, int frameCount, const char* sound, float delay);
    bool init(const char* atlas, const char* action, const char* sound, float delay);

    // Appends an animation from the atlas's pvr.ccz sheet and shows its first frame.
    void addAni(const char* atlas, const char* action, float delay, int repeat, float pause);
    // Replaces every animation with the action's, from the atlas; a null sound keeps the old one.
    void changeAni(const char* atlas, const char* action, const char* sound, float delay);

    // Looping ignores the call-back. Once: frame 0 calls it at the end, f > 0 after f frames of the
    // last animation, f < 0 that many frames before the last animation's end.
    void play(bool loop, eng::FiniteTimeAction* callback = nullptr, int frame = 0);
    void playEx(bool loop, const std::function<void()>& callback, int frame = 0);
    void stop();

    KvSprite* getSprite() const { return m_sprite; }
    const std::vector<KvAiniInfo>& getInfos() const { return m_animations.infos(); }
    const std::vector<eng::Animate*>& getAnimations() const { return m_animations.animations(); }
    const std::string& getSound() const { return m_sound; }

    std::uint8_t m_frameCount = 0;

private:
    KvCartoon() = default;
    bool initFrames(const char* name, int frameCount, const char* sound, float delay);
    // The frame count the sheet's plist reports.
    int cacheSheet(const char* atlas, bool pngFallback);
    void showFirstFrame(const char* name);
    void fitToSprite();
    void appendAnimation(const char* name, int frameCount, float delay, int repeat, float pause);

    KvCartoonAnimations m_animations;
    KvSprite* m_sprite = nullptr; // child
    std::string m_sound;
};

} // namespace Korvane
