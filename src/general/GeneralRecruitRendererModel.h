// A recruit offer with the sheet row of its general, as one offer card shows it. A plain value.
#pragma once

#include "general/GeneralRecruitData.h"
#include "model/GeneralInfo.h"

namespace Korvane {

struct GeneralRecruitRendererModel {
    GeneralRecruitData data;
    GeneralInfo info;
};

} // namespace Korvane
