// The older value-of-maximum bar: a background, the bar revealed by a clip layer (growing from the
// left, or from the right edge), an optional "%d/%d" shadow label and a piston riding on the bar's
// end. The delegate (not retained) hears every shown value. Anchor (0.5, 0.5) honoured.
// Main thread only.
#pragma once

#include "ui/KvProgressBarDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvClipLayer;
class KvShadowLabel;

class KvProgressBar : public eng::Node {
public:
    static constexpr int kSizeTag = 75759;
    static constexpr int kMoveTag = 75760;

    // Autoreleased; null when the bar picture is missing. A maximum of 0 becomes 1.
    static KvProgressBar* create(const char* background, const char* bar, int maximum, int value, bool label,
                                 bool rightToLeft);
    static KvProgressBar* create(eng::Node* background, eng::Node* bar, int maximum, int value, bool label,
                                 bool rightToLeft);

    // Animated; an unchanged value does nothing.
    void setValue(int value);
    void setDiffValue(int diff) { setValue(m_value + diff); }
    void setValue(int maximum, int value, bool animated);
    int getValue() const { return m_value; }
    int getMaximum() const { return m_maximum; }

    void setPiston(eng::Node* piston);
    void setFontSize(float size);

    KvShadowLabel* getLabel() const { return m_label; }
    KvClipLayer* getClip() const { return m_clip; }
    eng::Node* getBar() const { return m_bar; }
    eng::Node* getPiston() const { return m_piston; }

    bool m_allowOverMaximum = false;
    KvProgressBarDelegate* m_delegate = nullptr; // not owned

private:
    bool initWith(eng::Node* background, eng::Node* bar, int maximum, int value, bool label,
                  bool rightToLeft);
    void showValue(bool animated);
    float barEnd(float width) const;
    void notify();

    int m_maximum = 100;
    int m_value = 0;
    KvShadowLabel* m_label = nullptr; // child
    KvClipLayer* m_clip = nullptr;    // child
    eng::Node* m_bar = nullptr;       // child of the clip
    bool m_rightToLeft = false;
    eng::Node* m_piston = nullptr; // child
};

} // namespace Korvane
