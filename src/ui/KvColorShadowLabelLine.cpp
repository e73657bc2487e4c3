// The shadowed colour label's line; see KvColorShadowLabelLine.h.
#include "ui/KvColorShadowLabelLine.h"

namespace Korvane {

KvColorShadowLabelLine* KvColorShadowLabelLine::create(float spacing) {
    KvColorShadowLabelLine* line = new KvColorShadowLabelLine();
    line->m_spacing = spacing;
    line->autorelease();
    return line;
}

} // namespace Korvane
