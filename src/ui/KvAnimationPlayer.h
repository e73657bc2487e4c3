// The catalogue of canned node animations that screens call by name: pop-ins and closes, rising
// fades, blinking, bobbing, slides at the window edges, flights between widgets and a few more.
// One instance for the run, made on first use and never destroyed. Call-back actions passed in run
// at the end of the effect. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/FiniteTimeAction.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>

namespace eng {
class Sprite;
class SpriteFrame;
} // namespace eng

namespace Korvane {

class KvAnimationPlayer : public eng::Ref {
public:
    static constexpr int kShockTag = 251511081;
    static constexpr int kFlashByColorTag = 127426496;
    static constexpr int kShowVisibleTag = 1978;

    static KvAnimationPlayer* sharedAnimationPlayer();
    static KvAnimationPlayer* s_pShared;

    void dialogShow(eng::Node* node, eng::FiniteTimeAction* callback = nullptr);
    void dialogShowAndRebound(eng::Node* node, eng::FiniteTimeAction* callback = nullptr);
    void dialogClose(eng::Node* node);

    void upFadeHide(eng::Node* node, float duration, bool remove);
    void upFadeHideEx(eng::Node* node, float duration, eng::FiniteTimeAction* callback = nullptr);
    void upFadeHide(eng::Node* node, float duration, float delay, bool grow);

    void flash(eng::Node* node, float duration);
    void flashTo(eng::Node* node, std::uint8_t opacity, float duration);
    void slowFloat(eng::Node* node, float distance);
    void slowFloatY(eng::Node* node, float distance);
    void delayRemoveNode(eng::Node* node, float delay);
    void MoveToPoint(eng::Node* node, float duration, const eng::Point& point,
                     eng::FiniteTimeAction* callback = nullptr);

    void inTop(eng::Node* node, float duration, eng::FiniteTimeAction* callback = nullptr);
    void outTop(eng::Node* node, float duration, bool remove, eng::FiniteTimeAction* callback = nullptr);
    void inBottom(eng::Node* node, float duration, eng::FiniteTimeAction* callback = nullptr);
    void outBottom(eng::Node* node, float duration, bool remove, eng::FiniteTimeAction* callback = nullptr);
    void inRight(eng::Node* node, float duration, eng::FiniteTimeAction* callback = nullptr);
    void outRight(eng::Node* node, float duration, bool remove, eng::FiniteTimeAction* callback = nullptr);

    // A picture of the frame flies from one widget to another over the running scene; the call-back
    // gets the flying sprite on arrival.
    void flyTo(eng::Node* from, eng::Node* to, eng::SpriteFrame* frame,
               const std::function<void(eng::Node*)>& callback = nullptr);
    void MoveNodeToNode(eng::Node* node, eng::Node* to, float duration, bool fade,
                        eng::FiniteTimeAction* callback = nullptr);
    void bezierNodeToNode(eng::Node* node, eng::Node* to, float delay, bool fade,
                          eng::FiniteTimeAction* callback = nullptr);
    void bezierNodeToPosition(eng::Node* node, const eng::Point& point, float delay,
                              eng::FiniteTimeAction* callback = nullptr);
    void bezierNodeToNodeRandom(eng::Node* node, eng::Node* to, bool showTarget);

    void shock(eng::Node* node, bool throttle);
    void shake(eng::Node* node, float angle, int tag);
    // Axis 0 both ways, 1 horizontal, other values vertical.
    void stretch(eng::Node* node, float factor, int axis);
    void flashByColor(eng::Node* node, const eng::Color3B& color);
    void erupt(eng::Node* node, float height, float range, float endY);
    void diffuse(eng::Sprite* sprite, int count, float delay);
    // Direction > 0 turns by +90 degrees, otherwise by -90.
    void flipxNode3D(int direction, eng::Node* front, eng::Node* back, eng::FiniteTimeAction* frontCallback,
                     eng::FiniteTimeAction* backCallback);
    void showVisible(eng::Node* node, bool visible, bool animated);

private:
    KvAnimationPlayer() = default;
    // Whole seconds of the wall clock when the last shock began.
    long long m_lastShock = -1;
};

} // namespace Korvane
