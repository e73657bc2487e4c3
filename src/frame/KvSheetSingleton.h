// The one home of a singleton that reads configuration sheets when it is made. The game makes such a
// singleton once, with the configuration database in place, and keeps it. A test program resets the
// engine between tests and may put the database in place only later (or another one), so the first use
// after a reset reads the sheets again; what the object holds besides its sheets stays its own business.
#pragma once

#include "engine/ResetHooks.h"

namespace Korvane {

// T provides reloadSheets(), which empties its sheets and reads them again. `onReset` (optional) puts
// the rest of the object back at the reset; it is handed the object, since calling instance() from a
// reset would read the sheets before the next test's database is in place.
template <class T> class KvSheetSingleton {
public:
    static T* instance(void (*onReset)(T&) = nullptr) {
        // Registered before the object is made, so a singleton that its constructor makes is reset after it.
        static T* s_made = [onReset] {
            eng::ResetHooks::add([onReset] {
                s_stale = true;
                if (onReset && s_object) onReset(*s_object);
            });
            s_object = new T();
            return s_object;
        }();
        if (s_stale) {
            s_stale = false;
            s_made->reloadSheets();
        }
        return s_made;
    }

private:
    static inline T* s_object = nullptr;
    static inline bool s_stale = false;
};

} // namespace Korvane
