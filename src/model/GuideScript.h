// The tutorial script: "assets/guide_data_ver_tor.xml" copied to the writable folder and parsed.
// The parsed guides are kept until the packaged text changes, so every lookup answers as if the
// file had just been read. Main thread only.
#pragma once

#include "model/GuideData.h"

#include <map>
#include <string>

namespace Korvane {

class GuideScript {
public:
    static GuideScript* instance();

    // The guide of that id; id 0 and no steps when the script lacks it or cannot be read.
    GuideData getGuideData(int guideId);
    // Parses a script text into guides by id (the first guide of an id wins); false, with a log
    // line, when the text is no XML or has no root.
    static bool parse(const std::string& xml, std::map<int, GuideData>& guides);
    // Forgets the parsed script (tests, logout keeps it).
    void reset();

private:
    GuideScript() = default;
    void refresh();

    std::string m_text;
    bool m_read = false;
    std::map<int, GuideData> m_guides;
};

} // namespace Korvane
