// The settings window's service tab.
#include "home/KvSetKFTab.h"

#include "frame/KvTextManage.h"
#include "ui/KvColorLabel.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

KvSetKFTab* KvSetKFTab::create(const eng::Size& size) {
    auto* tab = new KvSetKFTab();
    if (!tab->init(size)) {
        tab->release();
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool KvSetKFTab::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    KvTextManage* texts = KvTextManage::instance();
    for (int i = 0; i < kRows; ++i) {
        eng::Node* row = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 18, 33));
        row->setAnchorPoint(eng::Point(0.5f, 0));
        row->setPosition(eng::Point(size.width / 2, 202 - 39.0f * static_cast<float>(i)));
        addChild(row);
        std::string key = "setpanel_kf_" + std::to_string(i);
        KvColorLabel* label =
            KvColorLabel::create(texts->get(KvTextManage::COMMON_TABLE, (key + "_0").c_str()),
                                 eng::Color3B(240, 167, 40), "Arial", 12);
        if (!label) return false;
        label->appendString(texts->get(KvTextManage::COMMON_TABLE, (key + "_1").c_str()),
                            eng::Color3B(243, 234, 160), 12);
        label->setPosition(eng::Point(row->getContentSize().width / 2, row->getContentSize().height / 2));
        row->addChild(label);
        m_labels.push_back(label);
    }
    return true;
}

} // namespace Korvane
