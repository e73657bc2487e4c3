// Construction of a marquee notice.
#include "home/Marquee.h"

namespace Korvane {

Marquee* Marquee::create(const std::string& text, int passes) {
    Marquee* m = new Marquee();
    m->text = text;
    m->passes = passes;
    m->autorelease();
    return m;
}

} // namespace Korvane
