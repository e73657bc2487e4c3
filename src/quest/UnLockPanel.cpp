// The unlock panel's pictures and its close notice.
#include "quest/UnLockPanel.h"

#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/Errand.h"
#include "quest/UnLockPanelDelegate.h"
#include "ui/KvSprite.h"

#include "engine/FileUtils.h"

namespace Korvane {

UnLockPanel::~UnLockPanel() {
    // Gone with its scene, closed or not.
    Errand::instance()->windowGone(static_cast<KvDialogPanel*>(this));
}

bool UnLockPanel::init(const std::vector<int>& ids, int kind) {
    const char* title = commonText("unlock_title");
    if (!KvPanelV2::init(title, eng::Size(320, 180))) return false;
    m_ids = ids;
    m_kind = kind;
    if (kind != 1) return true;
    const float gap = 70;
    float x = 160 - gap * (static_cast<float>(ids.size()) - 1) / 2;
    for (int id : ids) {
        std::string name = KvString::format("%d.png", id)->getCString();
        if (!eng::FileUtils::instance()->isFileExist(eng::FileUtils::instance()->fullPathForFilename(name)))
            continue;
        KvSprite* picture = KvSprite::spriteWithFile(name.c_str());
        if (!picture) continue;
        picture->setPosition(eng::Point(x + gap * static_cast<float>(m_pictures), 80));
        m_content->addChild(picture);
        ++m_pictures;
    }
    return true;
}

void UnLockPanel::showInScene() {
    KvPanelV2::showInScene(true);
}

void UnLockPanel::onClose() {
    retain();
    if (m_unlockDelegate) m_unlockDelegate->onUnLockPanelClose(m_kind);
    KvPanelV2::onClose();
    release();
}

} // namespace Korvane
