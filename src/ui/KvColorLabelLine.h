// One line of a colour label: its runs (TTF labels, retained) side by side, the gap above it, its
// height (the tallest run) and its width (the sum of the run widths). Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Ref.h"

namespace Korvane {

class KvColorLabelLine : public eng::Ref {
public:
    // Autoreleased.
    static KvColorLabelLine* create(float spacing);
    ~KvColorLabelLine() override;

    void addRun(eng::LabelTTF* run);
    unsigned runCount() const { return static_cast<unsigned>(m_runs->count()); }
    eng::LabelTTF* runAt(unsigned index) const {
        return static_cast<eng::LabelTTF*>(m_runs->objectAtIndex(index));
    }

    // Lays the lines bottom-up from lastLine to line 0, runs at their vertical factor; with reflow
    // the runs are also put side by side again and the widths recomputed. Returns the size taken.
    static eng::Size layout(eng::Array* lines, int lastLine, float factor, bool reflow);
    // The factor of a colour label's vertical alignment: 0 centre, 1 bottom, 2 top.
    static float alignmentFactor(int alignment);

    float m_spacing = 0;
    float m_height = 0;
    float m_width = 0;
    eng::Array* m_runs = nullptr; // owned

protected:
    KvColorLabelLine();
};

} // namespace Korvane
