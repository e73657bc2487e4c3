// What the playback node tells its screen: where to move the camera, the skip countdown and the end of
// the replay (once a run). Not owned by the node.
#pragma once

namespace Korvane {

class KvFigure;

class KvFightNodeDelegate {
public:
    virtual ~KvFightNodeDelegate() = default;
    // A round skill plays: column > 0 is a fixed-position skill's column, else centre is the middle
    // of the living figures (battlefield pixels).
    virtual void onFightSkillMove(int column, KvFigure* camera, float centre) = 0;
    // The camera figure walked; x in battlefield pixels.
    virtual void onFightCenterMove(int x) = 0;
    virtual void onFightOver() = 0;
    // 10 down to 0; 0 shows the skip button.
    virtual void onDownTime(int seconds) = 0;
};

} // namespace Korvane
