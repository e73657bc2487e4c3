// The tab strip node of the role screens.
#include "home/KvChooseTab.h"

namespace Korvane {

KvChooseTab* KvChooseTab::instance() {
    static KvChooseTab* s_instance = [] {
        auto* tab = new KvChooseTab();
        tab->init();
        return tab;
    }();
    return s_instance;
}

} // namespace Korvane
