// What the elite panel hears from a chapter tile: a stage of it was chosen (fromTile when the
// player pressed it on the tile).
#pragma once

namespace Korvane {

struct KvChatperRes;
struct StageModel;

class KvEliteGroudV2Delegate {
public:
    virtual ~KvEliteGroudV2Delegate() = default;
    virtual void onEliteGroudSel(KvChatperRes* chapter, StageModel* stage, bool fromTile) = 0;
};

} // namespace Korvane
