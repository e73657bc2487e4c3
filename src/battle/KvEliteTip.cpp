/*
 * Builds the elite stage tip and hands its action button's press to the delegate, if one is set.
 */
#include "battle/KvEliteTip.h"

#include "battle/KvEliteTipDelegate.h"
#include "engine/FinishCreate.h"

namespace Korvane {

KvEliteTip* KvEliteTip::create() {
    auto* tip = new KvEliteTip();
    return eng::finishCreate(tip, tip->init());
}

void KvEliteTip::onAction() {
    if (m_delegate) m_delegate->onEliteTipFight();
}

} // namespace Korvane
