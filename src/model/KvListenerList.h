// The listeners of a model: a plain vector of pointers (not owned), so registering stays
// `listeners.push_back(this)`, with the two rules every model follows. Telling walks a snapshot, so
// a listener may register or leave while being told, and one that left meanwhile, or a null entry,
// is skipped. A listener registered twice is told twice; the models' `destroy` takes back one
// registration per call, `removeAll` every one. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

namespace Korvane {

template <typename Listener> class KvListenerList : public std::vector<Listener*> {
public:
    template <typename Call> void notify(Call call) const {
        const std::vector<Listener*> snapshot = *this;
        for (Listener* listener : snapshot) {
            if (!listener || std::find(this->begin(), this->end(), listener) == this->end()) continue;
            call(listener);
        }
    }

    // The first registration of listener; null does nothing.
    void removeOne(Listener* listener) {
        if (!listener) return;
        auto it = std::find(this->begin(), this->end(), listener);
        if (it != this->end()) this->erase(it);
    }

    void removeAll(Listener* listener) {
        if (!listener) return;
        this->erase(std::remove(this->begin(), this->end(), listener), this->end());
    }
};

} // namespace Korvane
