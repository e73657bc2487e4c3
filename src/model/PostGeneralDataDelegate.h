// Told when the general detail model has stored an answer.
#pragma once

namespace Korvane {

class PostGeneralDataDelegate {
public:
    virtual ~PostGeneralDataDelegate() = default;
    virtual void PostGeneralData(bool ok) { (void)ok; }
};

} // namespace Korvane
