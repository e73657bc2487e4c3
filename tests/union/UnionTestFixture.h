// Shared set-up of the union and friends window tests: the widget fixture's clean engine, fixed
// text metric and running scene, with the packaged sample text tables, and the frames of the
// common window art registered from code.
#pragma once

#include "support/ScreenFixture.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"

namespace KvUnionTest {

class UnionTestFixture : public KvTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* name :
             {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png",
              "com_back.png", "wars_join_backup.png", "wars_join_backdown.png"})
            addFrame(name, 30, 30);
        addFrame("com_dialog_body.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 24);
        addFrame("com_tip_body.png", 40, 40);
        addFrame("com_box.png", 40, 40);
        for (int style : {2, 0x10002})
            addFrame(Korvane::KvButton::styleUpFrame(style), 60, 20);
    }
};

} // namespace KvUnionTest
