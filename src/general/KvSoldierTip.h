// The read-only sheet of one soldier kind's battle values, shown over the arms strip. Made once by the
// arms tab and kept by it. Main thread only.
#pragma once

#include "ui/KvTip.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

struct SoldierModel;

class KvSoldierTip : public KvTip {
public:
    // The rows of the sheet, in the order of getValue.
    enum Row {
        Type,
        SubType,
        Quality,
        AttackType,
        Life,
        Attack,
        Crit,
        Defense1,
        Block,
        Defense2,
        Tenacity,
        Defense3,
        Wreck,
        Suppress,
        Unsuppress,
        kRows
    };

    static KvSoldierTip* create();
    using KvTip::init;
    bool init() override;
    void setDatas(SoldierModel* kind);
    // The name of that soldier sub-type; empty without one.
    static std::string getSubType(unsigned char id);

    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getValue(int row) const;

private:
    KvSoldierTip() = default;

    eng::LabelTTF* m_name = nullptr;
    std::vector<eng::LabelTTF*> m_values;
};

} // namespace Korvane
