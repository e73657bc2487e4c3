// Intrusive reference counting for engine objects. Main thread only. An object starts owned once by
// its creator; `create` functions hand it to the autorelease pool so the caller owns nothing.
#pragma once

namespace eng {

class Ref {
public:
    virtual ~Ref();

    void retain();
    // Deletes the object when the last owner lets go.
    void release();
    // Hands one ownership to the current autorelease pool, which releases it when drained.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;
    // A copy is a new object with its own single owner.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned _referenceCount = 1;
};

// Retains the new object before releasing the old one so that assigning a pointer to itself is safe.
template <typename T> void setRef(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

template <typename T> void clearRef(T*& slot) {
    if (!slot) return;
    T* old = slot;
    slot = nullptr;
    old->release();
}

} // namespace eng
