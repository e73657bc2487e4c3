// The settings window's service tab.
#include "home/KvSetKFTab.h"

#include "frame/KvColors.h"
#include "frame/KvTextManage.h"
#include "ui/KvColorLabel.h"
#include "ui/KvStretchableImage.h"

#include <string>

#include "engine/FinishCreate.h"

namespace Korvane {

// Builds a column of boxed help rows, each with one centred label made of a gold part followed by
// a pale part. The texts come from keys numbered by row, so row 0 reads "setpanel_kf_0_0" and
// "setpanel_kf_0_1".
KvSetKFTab* KvSetKFTab::create(const eng::Size& size) {
    auto* tab = new KvSetKFTab();
    return eng::finishCreate(tab, tab->init(size));
}

bool KvSetKFTab::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    for (int i = 0; i < kRows; ++i) {
        eng::Node* row = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 18, 33));
        row->setAnchorPoint(eng::Point(0.5f, 0));
        // Rows are stacked downwards from the first: their bottoms lie at 202, 163, 124, 85 and
        // 46, and the 33 point height leaves a gap of 6 between them.
        row->setPosition(eng::Point(size.width / 2, 202 - 39.0f * static_cast<float>(i)));
        addChild(row);
        std::string key = "setpanel_kf_" + std::to_string(i);
        KvColorLabel* label = KvColorLabel::create(commonText((key + "_0").c_str()), kColorGold, "Arial", 12);
        if (!label) return false;
        label->appendString(commonText((key + "_1").c_str()), kColorPale, 12);
        label->setPosition(eng::Point(row->getContentSize().width / 2, row->getContentSize().height / 2));
        row->addChild(label);
        m_labels.push_back(label);
    }
    return true;
}

} // namespace Korvane
