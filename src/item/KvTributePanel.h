// The sea of the tribute ship scene: one button per ship slot, each carrying at most one ship of the
// ship model. New ships the server announces join the model and take the first free slot. The panel
// lives as a tagged child of the tribute scene; main thread only.
#pragma once

#include "engine/Layer.h"

#include <vector>

namespace Korvane {

class KvButton;
class KvTributeScene;
class ShipModel;

class KvTributePanel : public eng::Layer {
public:
    static constexpr int kTag = 8101;
    static constexpr int kSlots = 6;

    // Autoreleased.
    static KvTributePanel* create();
    // The panel shown in the scene, or null when the scene has none yet.
    static KvTributePanel* inScene(KvTributeScene* scene);
    // The panel of the tribute scene singleton, or null; never creates the scene.
    static KvTributePanel* current();

    bool init() override;

    // "user id:type id:end time". A malformed text is dropped with a log line.
    void newShipEnter(const char* text);
    // Draws a lane for the button's ship, puts the button on it and marks the ship placed.
    void getPos(KvButton* button);

    const std::vector<KvButton*>& shipButtons() const { return m_buttons; }
    // The ship a button carries, or null.
    ShipModel* shipOf(const KvButton* button) const;

private:
    // The model owns the ships and may drop them (arrived, robbed, cleared); a slot never keeps one
    // the model no longer has.
    void forgetGoneShips();
    bool laneIsFree(int lane, const ShipModel* ship) const;

    std::vector<KvButton*> m_buttons;
    std::vector<ShipModel*> m_ships;
};

} // namespace Korvane
