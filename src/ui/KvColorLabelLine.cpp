// A colour label's line and the shared line layout; see KvColorLabelLine.h.
#include "ui/KvColorLabelLine.h"

#include <algorithm>

namespace Korvane {

// Gathers runs into lines and stacks the lines into a label's final layout. addRun keeps each
// line's width and height up to date, and layout reads them, placing runs from the last line
// upwards so that y = 0 is the bottom of the label. Runs can therefore be added in any number
// before one layout call.
KvColorLabelLine::KvColorLabelLine() : m_runs(new eng::Array()) {}

KvColorLabelLine::~KvColorLabelLine() {
    eng::clearRef(m_runs);
}

KvColorLabelLine* KvColorLabelLine::create(float spacing) {
    KvColorLabelLine* line = new KvColorLabelLine();
    line->m_spacing = spacing;
    line->autorelease();
    return line;
}

void KvColorLabelLine::addRun(eng::LabelTTF* run) {
    m_runs->addObject(run);
    const eng::Size& size = run->getContentSize();
    m_width += size.width;
    m_height = std::max(m_height, size.height);
}

float KvColorLabelLine::alignmentFactor(int alignment) {
    switch (alignment) {
    case 0:
        return 0.5f;
    case 2:
        return 1.0f;
    default:
        return 0.0f;
    }
}

eng::Size KvColorLabelLine::layout(eng::Array* lines, int lastLine, float factor, bool reflow) {
    float y = 0;
    float widest = 0;
    if (!lines) return eng::Size();
    for (int index = std::min<int>(lastLine, int(lines->count()) - 1); index >= 0; --index) {
        auto* line = static_cast<KvColorLabelLine*>(lines->objectAtIndex(std::size_t(index)));
        float runY = y + factor * line->m_height;
        float x = 0;
        for (unsigned r = 0; r < line->runCount(); ++r) {
            eng::LabelTTF* run = line->runAt(r);
            run->setAnchorPoint(eng::Point(0, factor));
            if (reflow) {
                run->setPosition(eng::Point(x, runY));
                x += run->getContentSize().width;
            } else {
                run->setPosition(eng::Point(run->getPosition().x, runY));
            }
        }
        if (reflow) line->m_width = x;
        y += line->m_height + line->m_spacing;
        widest = std::max(widest, line->m_width);
    }
    return eng::Size(widest, y);
}

} // namespace Korvane
