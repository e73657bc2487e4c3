/*
 * Implements the counting behind shared ownership: retain adds an owner, release removes one, and
 * autorelease leaves the count alone and queues the object.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a released object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of a released object");
    // After the delete no member may be touched, so this stays the last statement.
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

} // namespace eng
