/*
 * Captions the tip's button by the page type and passes a press to the delegate only for type 0;
 * with no delegate set, the press does nothing here.
 */
#include "battle/KvYangSanTip.h"

#include "battle/KvYangSanTipDelegate.h"
#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"

namespace Korvane {

KvYangSanTip* KvYangSanTip::create() {
    auto* tip = new KvYangSanTip();
    return eng::finishCreate(tip, tip->init());
}

void KvYangSanTip::setType(int type) {
    m_type = type;
    actionButton()->setTitle(commonText(type == 0 ? "Enter_Yangsan" : "Close"));
}

void KvYangSanTip::onAction() {
    if (m_delegate && m_type == 0) m_delegate->onYangSanTipFight();
}

} // namespace Korvane
