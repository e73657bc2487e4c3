// The reward of one sign-in day: its coin coefficient and its item text ("0", or up to two items
// "id:type:count" joined by "|"). An engine node only so the page list can hold it. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace Korvane {

class CGiftInfo : public eng::Node {
public:
    static CGiftInfo* create();

    virtual float getCoeffient() const { return m_coefficient; }
    virtual void setCoeffient(float coefficient) { m_coefficient = coefficient; }
    virtual std::string getItem() const { return m_item; }
    virtual void setItem(const std::string& item) { m_item = item; }

private:
    CGiftInfo() = default;

    float m_coefficient = 0;
    std::string m_item;
};

} // namespace Korvane
