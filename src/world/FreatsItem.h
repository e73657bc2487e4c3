// One card of the feats shop: a face with the reward's picture, count and name over a card button,
// and a back that covers it. Dealt at once (show) or turned over from its back on the engine's orbit
// camera (animShow). Its origin is the card's top centre. Owned by the card row; main thread only.
#pragma once

#include "world/WarReplies.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;
class KvStrokeLabel;

class FreatsItem : public eng::Node {
public:
    static constexpr float kDelay = 0.2f;
    static constexpr float kTurn = 0.4f;

    static FreatsItem* create();
    ~FreatsItem() override;
    bool init() override;
    void setRes(const ItemIndexInfo& card) { m_card = card; }
    void show();
    void animShow();
    // The turn is over: the back hides and the button takes taps, for an empty card too.
    void animStop();

    const ItemIndexInfo& getCard() const { return m_card; }
    KvButton* getButton() const { return m_button; }
    eng::Node* getFace() const { return m_face; }
    eng::Sprite* getBack() const { return m_back; }
    eng::Node* getPicture() const { return m_picture; }
    eng::LabelTTF* getCountLabel() const { return m_count; }
    KvStrokeLabel* getNameLabel() const { return m_name; }

private:
    FreatsItem() = default;

    void fillFace();

    eng::Node* m_face = nullptr;  // child
    KvButton* m_button = nullptr; // child of the face
    eng::LabelTTF* m_count = nullptr;
    KvStrokeLabel* m_name = nullptr;
    eng::Node* m_picture = nullptr; // child of the face, or none
    eng::Sprite* m_back = nullptr;  // child, z-order 100
    ItemIndexInfo m_card;
};

} // namespace Korvane
