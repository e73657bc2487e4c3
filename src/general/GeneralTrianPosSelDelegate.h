// The training page as its positions see it.
#pragma once

#include "general/TrianPosInfo.h"

namespace Korvane {

class GeneralTrianPosSelDelegate {
public:
    virtual ~GeneralTrianPosSelDelegate() = default;
    virtual void onTrianPosSel(TrianPosInfo info) = 0;
};

} // namespace Korvane
