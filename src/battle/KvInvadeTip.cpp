/*
 * Builds the invasion wave's tip and passes its action button's press to the delegate, when one is
 * set.
 */
#include "battle/KvInvadeTip.h"

#include "battle/KvInvadeTipDelegate.h"
#include "engine/FinishCreate.h"

namespace Korvane {

KvInvadeTip* KvInvadeTip::create() {
    auto* tip = new KvInvadeTip();
    return eng::finishCreate(tip, tip->init());
}

void KvInvadeTip::onAction() {
    if (m_delegate) m_delegate->onInvadeTipFight();
}

} // namespace Korvane
