// The ship type tip.
#include "item/KvShipInfoTip.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvDataHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvShipRes.h"

namespace Korvane {

namespace {

// The parent keeps the label, so init can ignore the result for fixed captions and store it only
// for values that setDatas changes.
eng::LabelTTF* label(eng::Node* parent, const char* text, float x, float y) {
    eng::LabelTTF* made = eng::LabelTTF::create(text ? text : "", "Arial", 10);
    made->setAnchorPoint(eng::Point(0, 0));
    made->setPosition(x, y);
    parent->addChild(made);
    return made;
}

} // namespace

KvShipInfoTip* KvShipInfoTip::create() {
    auto* tip = new KvShipInfoTip();
    return eng::finishCreate(tip, tip->init());
}

// Captions stand at x 6 and values at 48. The prestige value has no caption: it sits one line
// below the coins, at 6 under 18, as the second half of the same reward.
bool KvShipInfoTip::init() {
    if (!KvTip::init(eng::Size(100, 65), "com_tip_body.png")) return false;
    m_nameLabel = label(this, "", 6, 48);
    label(this, commonText("ship_traffictime"), 6, 30);
    m_timeLabel = label(this, "", 48, 30);
    label(this, commonText("ship_ycaward"), 6, 18);
    m_coinLabel = label(this, "", 48, 18);
    m_prestigeLabel = label(this, "", 48, 6);
    return true;
}

void KvShipInfoTip::setDatas(const KvShipRes* type) {
    // Null is remembered as well, but the texts of the previous type then stay on the labels.
    m_type = type;
    if (!type) return;
    m_nameLabel->setString(type->name);
    m_nameLabel->setColor(eng::Color3B(type->r, type->g, type->b));
    // The type gives its time in minutes while the formatter takes seconds: 30 becomes 1800.
    m_timeLabel->setString(KvDataHelper::secToChinaString(type->time * 60));
    m_coinLabel->setString(KvString::format("%d%s", type->coin, commonText("Coin"))->getCString());
    m_prestigeLabel->setString(
        KvString::format("%d%s", type->prestige, commonText("Prestige"))->getCString());
}

} // namespace Korvane
