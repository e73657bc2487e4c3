// Turns a numbered series of sprite frames of the frame cache ("name_0.png", "name_1.png", ...)
// into an engine animate action. The series ends at its first missing frame. Main thread only.
#pragma once

#include "ui/KvAiniInfo.h"

#include <string>
#include <vector>

namespace eng {
class Animate;
class FiniteTimeAction;
class Node;
} // namespace eng

namespace Korvane {

class KvAnimationManager {
public:
    // The delay given to a series when the one asked for is not positive.
    static constexpr float kDefaultDelay = 0.083f;

    // format holds one integer conversion for the frame number. With pingPong the frames found
    // run back to frame 0 after the last. Autoreleased; never null. The animation under it may be
    // shared with other animates of the same series: run it, never change it.
    static eng::Animate* createAnimate(const char* format, int frameCount, float delay, bool pingPong);
    // The series format of a base name, "name_%d.png"; a '%' in the name stays literal.
    static std::string seriesFormat(const char* name);
    // "name_0.png".
    static std::string firstFrameName(const char* name);
    // The number of frames a series of the format holds, at most count.
    static int countFrames(const char* format, int count);

    // Runs the animations in order on target, each followed by its pause: for ever with loop
    // (the call-back ignored), or once with the call-back at the end (frame 0) or on a timer of
    // its own frame f of the last animation (from its end when f < 0). hideAfterRun hides the
    // target after each animation of a single run.
    static void playOn(eng::Node* target, const std::vector<eng::Animate*>& animations,
                       const std::vector<KvAiniInfo>& infos, bool loop, eng::FiniteTimeAction* callback,
                       int frame, bool hideAfterRun);
};

} // namespace Korvane
