// The top-up packs.
#include "model/TopUp.h"

#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"

namespace Korvane {

TopUp* TopUp::instance() {
    static TopUp* s_instance = new TopUp();
    return s_instance;
}

TopUp::TopUp() {
    m_newUserPropId = replyToInt(GlobalConfig::getValueByName("new_user_prop_id").c_str());
    m_newPayPropId = replyToInt(GlobalConfig::getValueByName("new_pay_prop_id").c_str());
}

} // namespace Korvane
