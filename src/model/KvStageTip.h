// The tip of a stage's rewards. For now only the naming of a reward line, which events and gift
// packs use as well: the name and picture of what the line gives, read from the configuration
// database. Main thread only.
#pragma once

namespace Korvane {

struct StageAward;

class KvStageTip {
public:
    // Fills the line's name and picture by its type and id; false when no name was found (an
    // unknown type, an id of 0 or one the database lacks). The line is left as it was then.
    static bool getAward(StageAward& award);
};

} // namespace Korvane
