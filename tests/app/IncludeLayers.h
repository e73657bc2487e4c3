// Reads every quoted #include of a source tree (its engine/ and src/ folders) and reports each edge that
// the layer table does not allow: engine/ naming src/, anything naming src/app, a screen (a class whose
// bases reach eng::Node) named from a lower rank or a sibling feature, frame/ or ui/ reaching above
// kv_base, and an upward include inside kv_base that is not on its closed list. Each finding names the
// file, the line and the seam to use instead.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct IncludeFinding {
    std::string file; // relative to the tree's root, e.g. "src/frame/KvLoading.cpp"
    int line = 0;
    std::string included; // as written in the include
    std::string rule;
    std::string seam;
};

std::vector<IncludeFinding> checkIncludeLayers(const std::string& root);

// "file:line: includes X (rule); use: seam" for a failure message.
std::string describe(const IncludeFinding& finding);

} // namespace Korvane
