// The settings window's system tab.
#include "home/KvSetSysTab.h"

#include "frame/KvColors.h"
#include "frame/KvTextManage.h"
#include "ui/KvCheckBox.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

// Builds six rows that each pair a caption with a check box for one boolean of SetFile. switchOf
// turns a row number into a pointer to that boolean, and init uses it to set each box's first
// state. From then on the tab only keeps the boxes: their events go to the delegate, and a box's
// index in getBoxes is the row number switchOf takes.
KvSetSysTab* KvSetSysTab::create(const eng::Size& size, KvCheckBoxDelegate* delegate) {
    auto* tab = new KvSetSysTab();
    return eng::finishCreate(tab, tab->init(size, delegate));
}

bool SetFile::*KvSetSysTab::switchOf(int row) {
    // The order must match the captions setpanel_sys_0 to setpanel_sys_5, since init picks both by
    // the same row number.
    static bool SetFile::*const kSwitches[kRows] = {&SetFile::playmusic, &SetFile::playsound,
                                                    &SetFile::bnobuy,    &SetFile::bnopush,
                                                    &SetFile::bnochat,   &SetFile::showtell};
    return row >= 0 && row < kRows ? kSwitches[row] : nullptr;
}

bool KvSetSysTab::init(const eng::Size& size, KvCheckBoxDelegate* delegate) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    SetFile* settings = SetFile::instance();
    for (int i = 0; i < kRows; ++i) {
        eng::Node* row = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 88, 33));
        row->setAnchorPoint(eng::Point(0, 0));
        // Row 0 starts at y 202 and row 5 at 7; rows are 33 high, which leaves 6 between them.
        row->setPosition(eng::Point(9, 202 - 39.0f * static_cast<float>(i)));
        addChild(row);
        const eng::Size& rowSize = row->getContentSize();
        std::string key = "setpanel_sys_" + std::to_string(i);
        eng::LabelTTF* label = eng::LabelTTF::create(commonText(key.c_str()), "Arial", 12);
        label->setColor(kColorPale);
        label->setPosition(eng::Point(rowSize.width / 2, rowSize.height / 2));
        row->addChild(label);
        KvCheckBox* box = KvCheckBox::CheckBoxWithImages("develop_box.png", "develop_right.png");
        if (!box) return false;
        box->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // Lies to the right of its row, in the width the row leaves free: in a tab 300 wide the
        // row is 212 wide and the box is centred at 252.
        box->setPosition(eng::Point(rowSize.width + 40, rowSize.height / 2));
        // Checked before the delegate is set: building the tab must not save or touch the music.
        box->setCheck(!(settings->*switchOf(i)));
        box->m_delegate = delegate;
        row->addChild(box);
        m_boxes.push_back(box);
    }
    return true;
}

} // namespace Korvane
