// One delegate that a higher layer installs for a lower one (see KvSeamRegistry for the keyed form).
// Installing again replaces it; asking while none is installed logs once and gives null, so the caller
// does nothing. The slot does not own the delegate. Main thread only.
#pragma once

#include "engine/Log.h"

namespace Korvane {

template <typename Delegate> class KvSeamSlot {
public:
    explicit KvSeamSlot(const char* name) : m_name(name) {}

    void install(Delegate* delegate) {
        m_delegate = delegate;
        m_reported = false;
    }
    bool installed() const { return m_delegate != nullptr; }
    const char* name() const { return m_name; }

    // The delegate, or null (logged once until one is installed).
    Delegate* get() {
        if (!m_delegate && !m_reported) {
            m_reported = true;
            eng::logWarning("KvSeamSlot", "%s: nothing installed", m_name);
        }
        return m_delegate;
    }

private:
    const char* m_name = "";
    Delegate* m_delegate = nullptr;
    bool m_reported = false;
};

} // namespace Korvane
