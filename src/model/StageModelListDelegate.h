// What the elite and invasion screens implement to hear of their stage requests. Only the listener
// of the last request is told, and only when its reply carried its member.
#pragma once

namespace Korvane {

class StageModelListDelegate {
public:
    virtual ~StageModelListDelegate() = default;
    virtual void getEliteStageBack() {}
    virtual void buyEliteBack() {}
    virtual void doGetInvadeRankBack() {}
    virtual void getUserInvadeBack() {}
    virtual void invadeRankBack() {}
};

} // namespace Korvane
