// The caller of the general picker: told once with the picked general.
#pragma once

namespace Korvane {

class GeneralModel;

class GeneralSelectDelegate {
public:
    virtual ~GeneralSelectDelegate() = default;
    virtual void onGeneralSelect(GeneralModel* general) = 0;
};

} // namespace Korvane
