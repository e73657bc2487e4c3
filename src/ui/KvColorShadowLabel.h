// The colour label whose runs are shadowed labels (shadow offset (0.5, -0.5)); it keeps no plain
// text and no show size, and always wraps at wide characters x 3 units. Main thread only.
#pragma once

#include "ui/KvColorLabelBase.h"
#include "ui/KvShadowLabel.h"

#include "engine/Color.h"

#include <string>

namespace Korvane {

class KvColorShadowLabel : public KvColorLabelBase {
public:
    // Autoreleased; empty.
    static KvColorShadowLabel* label();
    // Autoreleased, holding one run.
    static KvColorShadowLabel* create(const char* text, const eng::Color3B& color, const char* font,
                                      int size);

    KvShadowLabel* appendString(const char* text, const eng::Color3B& color, const char* font, int size);
    KvShadowLabel* appendString(const char* text, const eng::Color3B& color, int size);
    KvShadowLabel* appendString(const char* text, const eng::Color3B& color);
    KvShadowLabel* appendString(const char* text);
    void appendStringAutoWrap(const char* text, int wideChars, float spacing, const eng::Color3B& color,
                              int size);

    // The n-th run, or null.
    KvShadowLabel* runAt(int n) const { return static_cast<KvShadowLabel*>(KvColorLabelBase::runAt(n)); }

private:
    KvColorShadowLabel() = default;

    KvColorLabelLine* newLine(float spacing) const override;
    eng::LabelTTF* newRun(const char* text, const std::string& font, int size) const override;
};

} // namespace Korvane
