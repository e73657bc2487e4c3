// One chapter page of the campaign map: the chapter's map picture with a button per stage. Stages
// beyond the player's progress are greyed and cannot be pressed; the stage reached is selected
// first. The delegate (the map) is not owned. Main thread only.
#pragma once

#include "model/KvChatperRes.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvButton;
class KvMapGroudDelegate;
class KvSprite;
struct StageModel;

class KvMapGroud : public eng::Node, public KvButtonDelegate {
public:
    // Autoreleased; null when init fails.
    static KvMapGroud* create(const KvChatperRes& chapter);

    using eng::Node::init;
    bool init(const KvChatperRes& chapter);
    // Visible; the stage buttons are made on the first call.
    void show();
    void setSel(int index, bool notify);
    void onButtonClick(KvButton* button) override;
    // Selects the jump stage of the stage model (or the stage reached), with its source marker.
    void setShowStage();

    const KvChatperRes& getChapter() const { return m_chapter; }
    const std::vector<KvButton*>& getButtons() const { return m_buttons; }
    StageModel* stageOf(const KvButton* button) const;
    int getSelected() const { return m_selected; }
    KvSprite* getSourceMark() const { return m_mark; }

    KvMapGroudDelegate* m_delegate = nullptr; // not owned

private:
    KvMapGroud() = default;

    KvChatperRes m_chapter;
    std::vector<KvButton*> m_buttons;  // children
    std::vector<StageModel*> m_stages; // the stage model's, one per button
    KvSprite* m_mark = nullptr;        // child, made on first need
    int m_selected = -1;
    int m_reached = -1;
    bool m_built = false;
};

} // namespace Korvane
