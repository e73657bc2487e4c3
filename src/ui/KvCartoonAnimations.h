// The animations a cartoon plays in turn: each flip-book animation retained with its play info
// (delay, repeats, frames found, pause after). Both cartoons keep one; it lets go of its animations
// when cleared or destroyed. Main thread only.
#pragma once

#include "ui/KvAiniInfo.h"

#include <cstdint>
#include <vector>

namespace eng {
class Animate;
} // namespace eng

namespace Korvane {

class KvCartoonAnimations {
public:
    KvCartoonAnimations() = default;
    KvCartoonAnimations(const KvCartoonAnimations&) = delete;
    KvCartoonAnimations& operator=(const KvCartoonAnimations&) = delete;
    ~KvCartoonAnimations() { clear(); }

    // Appends the frames "name_0.png" ... as one animation; a delay of 0 or less is the default
    // delay, a repeat of 0 or less is one. Returns the frames found (at most 255).
    std::uint8_t append(const char* name, int frameCount, float delay, int repeat, float pause);
    void clear();

    const std::vector<eng::Animate*>& animations() const { return m_animations; }
    const std::vector<KvAiniInfo>& infos() const { return m_infos; }

private:
    std::vector<eng::Animate*> m_animations; // retained
    std::vector<KvAiniInfo> m_infos;
};

} // namespace Korvane
