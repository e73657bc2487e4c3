// What the consort panel implements to hear the answers of the consort commands; each comes on the
// main thread after a successful reply that carried its member.
#pragma once

namespace Korvane {

class BeautyModelListDelegate {
public:
    virtual ~BeautyModelListDelegate() = default;
    virtual void getBeautyListBack() {}
    virtual void getBeautyInfoBack() {}
    virtual void unlockBack() {}
    virtual void sendFlowerBack() {}
    virtual void chatBack() {}
    virtual void outingActivityBack() {}
    virtual void visitBack() {}
    virtual void dallianceBack() {}
    virtual void getDallianceListBack() {}
};

} // namespace Korvane
