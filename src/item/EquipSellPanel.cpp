#include "item/EquipSellPanel.h"

#include "engine/Director.h"
#include "frame/KvTextManage.h"
#include "ui/KvStretchableImage.h"

namespace Korvane {

bool EquipSellPanel::init() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(KvTextManage::instance()->get("pack_CN.json", "pack_115"), eng::Size(width, 250)))
        return false;
    const eng::Size boxSize(width - 12, 219);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    if (!box) box = eng::Node::create();
    box->setContentSize(boxSize);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(width / 2, 7));
    getContent()->addChild(box);
    return true;
}

} // namespace Korvane
