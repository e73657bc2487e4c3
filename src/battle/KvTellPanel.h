// The pre-battle story: a dimmed full-window layer over the battlefield that shows a stage's dialogue
// one line at a time in its speech box; a touch released on it moves to the next line, and after
// the last the delegate (the playback node) is told. Keeps its own copy of the lines. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "model/KvTellRes.h"
#include "ui/KvUILayer.h"

#include <vector>

namespace Korvane {

class KvLarkLayer;
class KvTellDelegate;

class KvTellPanel : public KvUILayer, public KvTouchDelegate {
public:
    static KvTellPanel* create(const std::vector<KvTellRes>& lines);
    bool init() override;
    // Each frame while the panel exists; lines advance only on touches.
    void ShowTell(float dt);
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;

    KvLarkLayer* getLark() const { return m_lark; }
    const std::vector<KvTellRes>& getLines() const { return m_lines; }
    float getWait() const { return m_wait; }

    KvTellDelegate* m_delegate = nullptr; // not owned

private:
    KvTellPanel() = default;

    std::vector<KvTellRes> m_lines;
    float m_wait = 0;
    KvLarkLayer* m_lark = nullptr; // child
};

} // namespace Korvane
