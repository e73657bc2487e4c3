// The soldier souls page of the barracks: three type buttons and the chosen type's souls picture, the
// souls placed from "soul.json" and their levels from command 162; a soul's sheet can jump to the
// campaign stage of its material. Lives inside the barracks dialog; main thread only.
#pragma once

#include "general/KvSoulTipDelegate.h"
#include "general/SoulGroup.h"
#include "general/TypeButtonColumn.h"
#include "model/SoldierModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvSoulShow;

class KvSoulTab : public eng::Node,
                  public KvButtonDelegate,
                  public KvSoulTipDelegate,
                  public SoldierModelListDelegate {
public:
    static KvSoulTab* create(eng::Node* dialog);
    ~KvSoulTab() override;
    using eng::Node::init;
    bool init(eng::Node* dialog);
    // Reads "soul.json" unless groups are held already; a missing or broken file leaves none.
    void readJson();
    SoulGroup* findGroup(unsigned char type);
    void show(int type);
    void onButtonClick(KvButton* button) override;
    void onSoulTipJump(unsigned short chapter, unsigned int stage, unsigned char difficulty) override;
    void getSoldierSoulBack() override;

    const std::vector<SoulGroup>& getGroups() const { return m_groups; }
    KvSoulShow* getShow() const { return m_show; }
    KvButton* getTypeButton(int k) const { return m_types.button(k); }
    int getType() const { return m_type; }

private:
    TypeButtonColumn m_types;
    KvSoulShow* m_show = nullptr; // child
    std::vector<SoulGroup> m_groups;
    unsigned char m_type = 1;
    eng::Node* m_dialog = nullptr; // not owned, kept only
};

} // namespace Korvane
