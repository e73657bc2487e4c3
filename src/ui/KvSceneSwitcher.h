// What a scene hands a named scene change to. No class of the game implements it yet; a scene
// without one ignores the request.
#pragma once

namespace eng {
class Array;
class Ref;
} // namespace eng

namespace Korvane {

class KvSceneSwitcher {
public:
    virtual ~KvSceneSwitcher() = default;
    // params: an engine array of KvString, may be null. The result goes back to the caller as is.
    virtual eng::Ref* switchSceneWithArray(const char* name, eng::Array* params) = 0;
};

} // namespace Korvane
