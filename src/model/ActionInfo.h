// The state of the action-point purchase: the last "war|getbuyactionneed" object, its gold price,
// purchases today and allowed, and the action points after the last purchase. A singleton; main
// thread only.
#pragma once

#include "engine/Ref.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

class ActionInfo : public eng::Ref {
public:
    static ActionInfo* instance();

    eng::Dictionary* getJsonObject() const { return m_jsonObject; }
    // Retains the object.
    void setJsonObject(eng::Dictionary* object);
    int getGold() const { return m_gold; }
    void setGold(int v) { m_gold = v; }
    int getUse_num() const { return m_useNum; }
    void setUse_num(int v) { m_useNum = v; }
    int getMax_num() const { return m_maxNum; }
    void setMax_num(int v) { m_maxNum = v; }
    int getAction() const { return m_action; }
    void setAction(int v) { m_action = v; }
    // Reads "gold", "max_num" and "use_num" from the stored object; absent numbers read as 0.
    void read();
    // Releases the object and sets every number to 0.
    void clearData();

private:
    ActionInfo() = default;
    ~ActionInfo() override;

    eng::Dictionary* m_jsonObject = nullptr;
    int m_gold = 0;
    int m_useNum = 0;
    int m_maxNum = 0;
    int m_action = 0;
};

} // namespace Korvane
