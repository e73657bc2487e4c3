// The player's legion formation (the corps): its id, war score and three slots. A singleton; main
// thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CropModel.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

class CropModelList : public KvHttpPost1Delegate {
public:
    static CropModelList* instance();

    bool isLoaded() const { return m_loaded; }
    int getCorpsId() const { return m_corpsId; }
    void setCorpsId(int id) { m_corpsId = id; }
    int getWarScore() const { return m_warScore; }
    // Applies "Corps|upCorpsList"; true when the block was present and held a list.
    bool upCorpsList(eng::Dictionary* reply);
    // Applies "Corps|upMembers"; true when the block was present.
    bool upMembers(eng::Dictionary* reply);
    // The slot at position 1..3; null for any other position.
    CropModel* getSlot(int pos);
    // Empties the slots and returns to not loaded; then the soldier, skill and generals models.
    void clearData();

private:
    CropModelList();

    CropModel m_slots[3];

    int m_corpsId = 0;
    int m_warScore = 0;
    bool m_loaded = false;
};

} // namespace Korvane
