// The soldier science page of the barracks: three type buttons, the chosen type's current and next
// science level with their effects and the next level's costs, and the train button (command 161),
// which refuses below the next level's officer rank. Lives inside the barracks dialog; main thread only.
#pragma once

#include "general/SoldierAttr.h"
#include "general/TypeButtonColumn.h"
#include "model/SoldierModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvTrainAttr;
class KvTrainGoods;

class KvTrainTab : public eng::Node, public KvButtonDelegate, public SoldierModelListDelegate {
public:
    static KvTrainTab* create();
    ~KvTrainTab() override;
    bool init() override;
    void show(int type);
    // True when the level after level needs no higher officer rank than the player's (or does not exist).
    static bool checkSoldierUpOfficeNeed(int type, int level);
    void onButtonClick(KvButton* button) override;
    void upLvScienceBack() override;
    // The soldier data arrived: the chosen type is drawn again with its loaded level.
    void onSoldierpGetDataBack() override;

    int getType() const { return m_type; }
    KvButton* getTrainButton() const { return m_train; }
    KvButton* getTypeButton(int k) const { return m_types.button(k); }
    KvTrainAttr* getAttr() const { return m_attr; }
    KvTrainGoods* getGoods() const { return m_goods; }
    eng::LabelTTF* getTopTip() const { return m_topTip; }
    const SoldierAttr& getCurrent() const { return m_currentLevel; }
    const SoldierAttr& getNext() const { return m_nextLevel; }

private:
    TypeButtonColumn m_types;
    KvButton* m_train = nullptr;
    KvTrainAttr* m_attr = nullptr;
    KvTrainGoods* m_goods = nullptr;
    SoldierAttr m_currentLevel;
    SoldierAttr m_nextLevel;
    int m_type = 1;
    // The type the pending training raises.
    int m_pendingType = 0;
    eng::LabelTTF* m_topTip = nullptr;
};

} // namespace Korvane
