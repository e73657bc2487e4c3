// The tutorial's view registry.
#include "model/ErrandView.h"

#include "engine/Log.h"

#include <set>

namespace Korvane {

// Creates the shared registry on first use and remembers which entry names were reported, so that
// repeated calls log each name once.
ErrandView& ErrandView::instance() {
    static ErrandView* s_view = new ErrandView();
    return *s_view;
}

void ErrandView::missing(const char* entry) {
    static std::set<std::string>* s_logged = new std::set<std::string>();
    if (!s_logged->insert(entry).second) return;
    eng::log("Errand: the tutorial's view has no \"%s\"", entry);
}

} // namespace Korvane
