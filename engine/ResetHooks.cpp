#include "engine/ResetHooks.h"

#include <vector>

namespace eng {

namespace {

std::vector<std::function<void()>>& hooks() {
    static auto* s_hooks = new std::vector<std::function<void()>>();
    return *s_hooks;
}

} // namespace

void ResetHooks::add(const std::function<void()>& hook) {
    if (hook) hooks().push_back(hook);
}

void ResetHooks::runAll() {
    // A hook may add another; the copy keeps the walk valid.
    std::vector<std::function<void()>> current = hooks();
    for (auto& hook : current)
        hook();
}

} // namespace eng
