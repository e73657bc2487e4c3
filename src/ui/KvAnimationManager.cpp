// Numbered frame series to animate actions; see KvAnimationManager.h.
#include "ui/KvAnimationManager.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/DelayTime.h"
#include "engine/Hide.h"
#include "engine/Node.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace Korvane {

namespace {

// Frame names are probed one by one until the first missing frame, often for every figure of a
// battle, so the usual "<name>_%d.png" pattern is filled by hand instead of through printf.
struct NamePattern {
    // The text before and after the number, with "%%" already reduced to a single '%', so both can
    // be joined to a number without printf.
    std::string prefix;
    std::string suffix;
    bool plain = false; // exactly one "%d", and "%%" as the only other directive
};

// "hero_%d.png" gives "hero_" and ".png". Formats with a width such as "%03d", a second "%d" or no
// number at all come back with plain false, and the caller must then format each name with
// frameName().
NamePattern parsePattern(const char* format) {
    NamePattern pattern;
    // The usual case, one "%d" and no other '%', is cut in two pieces instead of copied by character.
    if (const char* number = std::strchr(format, '%')) {
        // number[1] is known to be 'd' before number + 2 is read, so the search starts at the
        // terminator at the latest.
        if (number[1] == 'd' && !std::strchr(number + 2, '%')) {
            pattern.prefix.assign(format, static_cast<std::size_t>(number - format));
            pattern.suffix.assign(number + 2);
            pattern.plain = true;
            return pattern;
        }
    }
    bool seenNumber = false;
    // Handles escaped signs: "50%%_%d.png" becomes "50%_" and ".png". Characters go to the prefix
    // until the number is seen and to the suffix after it.
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            (seenNumber ? pattern.suffix : pattern.prefix) += *p;
            continue;
        }
        if (p[1] == '%') {
            (seenNumber ? pattern.suffix : pattern.prefix) += '%';
            ++p;
        } else if (p[1] == 'd' && !seenNumber) {
            seenNumber = true;
            ++p;
        } else {
            // Also reached by a lone '%' at the end of the format; the pieces gathered so far are
            // thrown away.
            return NamePattern();
        }
    }
    pattern.plain = seenNumber;
    return pattern;
}

std::string frameName(const char* format, int index) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, format, index);
    if (n < 0) return std::string();
    // snprintf returns the full length without the terminator, so 511 characters still fit the
    // buffer and 512 do not. A longer name is formatted again into a string of the exact size,
    // whose extra byte for the terminator is cut off afterwards.
    if (static_cast<std::size_t>(n) < sizeof buf) return std::string(buf, static_cast<std::size_t>(n));
    std::string wide(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&wide[0], wide.size(), format, index);
    wide.resize(static_cast<std::size_t>(n));
    return wide;
}

// The pointers are borrowed from the frame cache. A null format or a count of 0 or less gives an
// empty list.
std::vector<eng::SpriteFrame*> series(const char* format, int count) {
    std::vector<eng::SpriteFrame*> frames;
    if (!format || count <= 0) return frames;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    const NamePattern pattern = parsePattern(format);
    if (pattern.plain) return cache->numberedFrames(pattern.prefix, pattern.suffix, count);
    for (int i = 0; i < count; ++i) {
        eng::SpriteFrame* frame = cache->findSpriteFrame(frameName(format, i));
        if (!frame) break;
        frames.push_back(frame);
    }
    return frames;
}

} // namespace

eng::Animate* KvAnimationManager::createAnimate(const char* format, int frameCount, float delay,
                                                bool pingPong) {
    if (format && !pingPong) {
        // The usual series: its animation is built once and shared, only the animate is new.
        const NamePattern pattern = parsePattern(format);
        if (pattern.plain) {
            return eng::Animate::create(eng::SpriteFrameCache::instance()->numberedAnimation(
                pattern.prefix, pattern.suffix, frameCount, delay));
        }
    }
    std::vector<eng::SpriteFrame*> frames = series(format, frameCount);
    // Frames 0 1 2 3 become 0 1 2 3 2 1 0: the last one is not doubled. The index is signed so
    // that an empty list starts at -2 and skips the loop instead of wrapping round.
    if (pingPong)
        for (int i = static_cast<int>(frames.size()) - 2; i >= 0; --i)
            frames.push_back(frames[static_cast<std::size_t>(i)]);
    // A mirrored or unusually formatted series gets an animation of its own. With no frames found
    // it is built from an empty list.
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, delay);
    return eng::Animate::create(animation);
}

std::string KvAnimationManager::seriesFormat(const char* name) {
    std::string format;
    for (const char* p = name ? name : ""; *p; ++p) {
        // The sign is doubled because the result is read as a format again: "50%" becomes
        // "50%%_%d.png", which parsePattern() turns back into "50%_".
        if (*p == '%') format += '%';
        format += *p;
    }
    return format + "_%d.png";
}

std::string KvAnimationManager::firstFrameName(const char* name) {
    // A finished name, not a format, so a '%' is not doubled here.
    return std::string(name ? name : "") + "_0.png";
}

int KvAnimationManager::countFrames(const char* format, int count) {
    if (format && count > 0) {
        const NamePattern pattern = parsePattern(format);
        // Counting through the cache saves building the list of frames that series() returns.
        if (pattern.plain)
            return static_cast<int>(
                eng::SpriteFrameCache::instance()->numberedCount(pattern.prefix, pattern.suffix, count));
    }
    return static_cast<int>(series(format, count).size());
}

void KvAnimationManager::playOn(eng::Node* target, const std::vector<eng::Animate*>& animations,
                                const std::vector<KvAiniInfo>& infos, bool loop,
                                eng::FiniteTimeAction* callback, int frame, bool hideAfterRun) {
    if (!target) return;
    std::vector<eng::FiniteTimeAction*> steps;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        steps.push_back(animations[i]);
        if (!loop && hideAfterRun) steps.push_back(eng::Hide::create());
        // infos may be shorter than animations; an animation without an entry gets no pause.
        float pause = i < infos.size() ? infos[i].pause : 0;
        if (pause > 0) steps.push_back(eng::DelayTime::create(pause));
    }
    if (loop) {
        // The call-back is not added to a loop, which has no end to report.
        if (!steps.empty()) target->runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
        return;
    }
    // Added before the empty check, so the call-back still runs when there are no animations.
    if (callback && frame == 0) steps.push_back(callback);
    if (!steps.empty()) target->runAction(eng::Sequence::create(steps));
    if (!callback || frame == 0 || infos.empty()) return;
    // The timer is a second action beside the steps and takes its frame delay from the last entry,
    // so infos must not be empty for a non-zero frame. At 0.083 s a frame, frame 9 fires after
    // 0.747 s; frame -2 of 12 counts as 10 and fires after 0.83 s. A negative result is raised to
    // 0.
    const KvAiniInfo& last = infos.back();
    float frames = frame > 0 ? static_cast<float>(frame) : static_cast<float>(last.frameCount + frame);
    if (frames < 0) frames = 0;
    target->runAction(eng::Sequence::create({eng::DelayTime::create(frames * last.frameDelay), callback}));
}

} // namespace Korvane
