// One chapter tile of the elite panel's strip: the chapter's picture with a small statue button per
// elite stage, each titled with its attempts left and ticked once fought today. A tile that is not
// yet open shows the "Elite_1" line instead. The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "model/KvChatperRes.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvEliteGroudV2Delegate;
class KvSprite;
struct StageModel;

class KvEliteGroudV2 : public eng::Node, public KvButtonDelegate {
public:
    // Autoreleased; null when init fails.
    static KvEliteGroudV2* create();

    bool init() override;
    // A null chapter hides the tile. The stage buttons are made again at the next show.
    void setRes(const KvChatperRes* chapter);
    // Visible, the closed line hidden; the stage buttons are made on the first call.
    void show();
    void showTimes();
    void setSel(int index, bool notify);
    // Selects the stage model's jump stage when the tile holds it.
    void setShowStage();
    void getStageList(std::vector<StageModel*>& list) const;
    void onButtonClick(KvButton* button) override;

    KvChatperRes& getChapter() { return m_chapter; }
    const std::vector<KvButton*>& getButtons() const { return m_buttons; }
    const std::vector<KvSprite*>& getTicks() const { return m_ticks; }
    int getSelected() const { return m_selected; }
    eng::LabelTTF* getClosedLabel() const { return m_closed; }
    bool isBuilt() const { return m_built; }

    KvEliteGroudV2Delegate* m_delegate = nullptr; // not owned

private:
    KvEliteGroudV2() = default;
    void clearStages();

    KvSprite* m_picture = nullptr;     // child
    eng::LabelTTF* m_closed = nullptr; // child
    KvChatperRes m_chapter;
    std::vector<KvButton*> m_buttons;  // children
    std::vector<KvSprite*> m_ticks;    // children
    std::vector<StageModel*> m_stages; // the stage model's, one per button
    int m_selected = -1;
    bool m_built = false;
};

} // namespace Korvane
