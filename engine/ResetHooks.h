// Singletons outside the engine that hold engine objects register here to be put back in order when the
// engine is reset (the test kit's reset). The hooks run in the order they were added. Main thread only.
#pragma once

#include <functional>

namespace eng {

class ResetHooks {
public:
    static void add(const std::function<void()>& hook);
    static void runAll();
};

} // namespace eng
