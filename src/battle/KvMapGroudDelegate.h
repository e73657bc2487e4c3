// What a chapter page of the campaign map tells the map: a stage was selected.
#pragma once

#include "model/KvChatperRes.h"

namespace Korvane {

struct StageModel;

class KvMapGroudDelegate {
public:
    virtual ~KvMapGroudDelegate() = default;
    virtual void KvMapGroudSel(const KvChatperRes& chapter, StageModel* stage, bool notify) = 0;
};

} // namespace Korvane
