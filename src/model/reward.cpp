// Reading one reward line.
#include "model/reward.h"

#include "model/ReportFields.h"

namespace Korvane {

bool reward::read(const eng::Ref* element) {
    eng::Array* values = ReportFields::array(element);
    // Returns before the first assignment, so a missing or empty array keeps the old values;
    // shorter arrays still go through.
    if (!values || values->empty()) return false;
    type = ReportFields::number(values, 0);
    id = ReportFields::number(values, 1);
    num = ReportFields::number(values, 2);
    return true;
}

} // namespace Korvane
