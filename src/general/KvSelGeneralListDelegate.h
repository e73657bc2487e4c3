// Told which cell of the legion's general grid was pressed.
#pragma once

namespace Korvane {

class KvSelGeneralNode;

class KvSelGeneralListDelegate {
public:
    virtual ~KvSelGeneralListDelegate() = default;
    virtual void onSelGeneralSel(KvSelGeneralNode* cell) = 0;
};

} // namespace Korvane
