// Told which general the player picked in the legion's general picker.
#pragma once

namespace Korvane {

class GeneralModel;

class KvSelGeneralDelegate {
public:
    virtual ~KvSelGeneralDelegate() = default;
    virtual void onSelGeneralSel(GeneralModel* general) = 0;
};

} // namespace Korvane
