// The action-point purchase state.
#include "model/ActionInfo.h"

#include "model/ReplyValue.h"

#include "engine/Dictionary.h"

namespace Korvane {

ActionInfo* ActionInfo::instance() {
    static ActionInfo* s_instance = new ActionInfo();
    return s_instance;
}

ActionInfo::~ActionInfo() {
    eng::clearRef(m_jsonObject);
}

void ActionInfo::setJsonObject(eng::Dictionary* object) {
    eng::setRef(m_jsonObject, object);
}

// The numbers are zeroed first, so a member absent from the new object does not keep its previous
// value. The action points are not read here: they change only through setAction and clearData.
void ActionInfo::read() {
    m_gold = 0;
    m_maxNum = 0;
    m_useNum = 0;
    replyInt(m_jsonObject, "gold", m_gold);
    replyInt(m_jsonObject, "max_num", m_maxNum);
    replyInt(m_jsonObject, "use_num", m_useNum);
}

void ActionInfo::clearData() {
    eng::clearRef(m_jsonObject);
    m_gold = 0;
    m_useNum = 0;
    m_maxNum = 0;
    m_action = 0;
}

} // namespace Korvane
