// A number picker's tile showing a two-digit number, optionally followed by the year character.
// Main thread only.
#pragma once

#include "ui/Kv3DText.h"

#include <cstdint>

namespace Korvane {

class KvSNum : public Kv3DText {
public:
    // Autoreleased; null when init fails.
    static KvSNum* create(const eng::Size& size, float fontSize);

    // "%02d年" when any suffix text is given, else "%02d".
    void setnum(std::int32_t number, const char* suffix);
    std::int32_t getNum() const { return m_num; }

private:
    KvSNum() = default;

    std::int32_t m_num = 0;
};

} // namespace Korvane
