// The player's legion formation (the corps): its id, war score and three slots. Fetches the members
// (command 109), sends the six formation edits and merges the "Corps|upCorpsList" and
// "Corps|upMembers" blocks. A singleton; the slots point at records of the generals, soldier and
// skill models, which the slots never free. Main thread only.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CropModel.h"
#include "model/CropModelListDelegate.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

class CropModelList : public KvHttpPost1Delegate {
public:
    static CropModelList* instance();

    bool isLoaded() const { return m_loaded; }
    int getCorpsId() const { return id; }
    void setCorpsId(int v) { id = v; }
    int getWarScore() const { return war_score; }

    // Asks the skill, soldier and generals models to load, then fetches the members when not loaded;
    // a loaded model calls the listener at once.
    void getSevData(CropModelListDelegate* delegate);
    void sendGetSevData();
    void addGeneral(CropModelListDelegate* delegate, int gId, int pos);
    void outGeneral(CropModelListDelegate* delegate, int gId);
    void setSoldier(CropModelListDelegate* delegate, int cId, int gId, int sId);
    void setGeneralPos(CropModelListDelegate* delegate, int cId, int gId, int gPos);
    void setSkill(CropModelListDelegate* delegate, int cId, int gId, int sId, int pos);
    void unsetSkill(CropModelListDelegate* delegate, int cId, int gId, int pos);
    void onHttpPostBack(PostInfo* info) override;

    // Applies "Corps|upCorpsList"; true when the block was present and held a list.
    bool upCorpsList(eng::Dictionary* reply);
    // Applies "Corps|upMembers"; true when the block was present.
    bool upMembers(eng::Dictionary* reply);
    // True when any slot has a soldier type.
    bool cropHaveSodier() const;
    // The slot at position 1..3; null for any other position.
    CropModel* getSlot(int pos);
    // Every slot holding that general lets go of it: called before the roster frees a general.
    void releaseGeneral(GeneralModel* general);
    // After a roster update: a slot whose general left the roster lets go of it, and a slot without
    // its general takes the roster's general of its g_id.
    void relinkGenerals();
    // Empties the slots and returns to not loaded; then the soldier, skill and generals models.
    void clearData();

    // Pending; the legion editor's tabs set it to null when they close.
    CropModelListDelegate* listener = nullptr;
    int id = 0;
    int war_score = 0;

private:
    CropModelList();
    void post(CropModelListDelegate* delegate, KvCommand command, const char* query);

    CropModel m_slots[3];
    bool m_loaded = false;
};

} // namespace Korvane
