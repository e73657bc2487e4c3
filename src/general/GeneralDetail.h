// The detail panel of one general: its 17 battle attributes as the server computed them (the general
// detail model's latest record, read once at init). Pressing a caption shows its explanation in the
// strip at the top; releasing it brings the prompt back. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralDetail : public KvPanelV2 {
public:
    static constexpr int kAttributes = 17;

    GeneralDetail() = default;
    ~GeneralDetail() override;
    bool init() override;
    void onButtonDown(KvButton* button) override;
    void onButtonClick(KvButton* button) override;
    void setPromptVis();
    void onClose() override;

    const std::vector<KvButton*>& getCaptions() const { return m_captions; }
    const std::vector<eng::LabelTTF*>& getValues() const { return m_values; }
    eng::LabelTTF* getPrompt() const { return m_prompt; }
    eng::LabelTTF* getExplanation() const { return m_explanation; }

private:
    int captionIndex(const KvButton* button) const;

    eng::Size m_contentSize = eng::Size(300, 270);
    std::vector<KvButton*> m_captions;      // descendants
    eng::LabelTTF* m_prompt = nullptr;      // descendant
    eng::LabelTTF* m_explanation = nullptr; // descendant, null when none
    std::vector<eng::LabelTTF*> m_values;   // descendants
};

} // namespace Korvane
