// The last step of every two-step `create`: the object was constructed with `new` and initialised;
// one whose init failed is released and null is returned, one that succeeded goes to the
// autorelease pool, so the caller owns nothing either way. Main thread only.
#pragma once

namespace eng {

// Usage: `auto* x = new X(); return eng::finishCreate(x, x->init(...));`
template <typename T> T* finishCreate(T* object, bool initialised) {
    if (!object) return nullptr;
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
