// One row of the talent sheet `talent`. A plain value; an empty record (id 0) stands for a missing row.
#pragma once

#include <string>

namespace Korvane {

class TalentInfo {
public:
    // The numbers before and after ':' of the effect text; 0 where a number is missing.
    int effectID() const;
    int effectValue() const;
    void setEffect(const std::string& text) { effect = text; }

    std::string effect;
    int id = 0;
    std::string name;
    std::string pic;
    std::string intro;
};

} // namespace Korvane
