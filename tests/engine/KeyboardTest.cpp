/*
 * Drives the text input path with simulated typing and keyboard notifications and watches what
 * reaches the delegates. Typed text and deletions go to the one attached delegate, while show and
 * hide notifications go to attached and unattached ones alike. The Input delegate records what it
 * hears and opens or closes the view's keyboard when its own attach or detach succeeds.
 */
#include "engine/GLView.h"
#include "engine/IMEDelegate.h"
#include "engine/IMEDispatcher.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text input that opens the keyboard when it attaches and closes it when it detaches.
struct Input : eng::IMEDelegate {
    // The base class decides first; a refused attach must leave the keyboard as it was.
    bool attachWithIME() override {
        bool ok = eng::IMEDelegate::attachWithIME();
        if (ok) eng::GLView::sharedOpenGLView()->setIMEKeyboardState(true);
        return ok;
    }
    // The result guards the keyboard: a delegate that is not attached gets false here and so
    // cannot close it for the one that is.
    bool detachWithIME() override {
        bool ok = eng::IMEDelegate::detachWithIME();
        if (ok) eng::GLView::sharedOpenGLView()->setIMEKeyboardState(false);
        return ok;
    }
    bool canAttachWithIME() override { return allowAttach; }
    bool canDetachWithIME() override { return allowDetach; }
    void didDetachWithIME() override { ++detached; }
    void insertText(const char* text, int length) override {
        // Takes exactly length bytes, so the text need not end in a null.
        typed.append(text, static_cast<std::size_t>(length));
    }
    void deleteBackward() override { ++deletes; }
    void keyboardWillShow(eng::IMEKeyboardNotificationInfo& info) override {
        heights.push_back(info.end.size.height);
    }
    void keyboardDidHide(eng::IMEKeyboardNotificationInfo& info) override {
        heights.push_back(info.end.size.height);
    }

    bool allowAttach = true;
    bool allowDetach = true;
    int detached = 0;
    std::string typed;
    int deletes = 0;
    // Show and hide append to the same list, so it also records their order.
    std::vector<float> heights;
};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override { eng::TestKit::reset(); }
};

TEST_F(KeyboardTest, OneAttachedDelegateAndOnlyItCanDetach) {
    Input a, b;
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    EXPECT_TRUE(a.attachWithIME());
    EXPECT_TRUE(view->isKeyboardOpen());
    eng::TestKit::typeText("hi");
    eng::TestKit::deleteBackward();
    EXPECT_EQ(a.typed, "hi");
    EXPECT_EQ(a.deletes, 1);

    // b is not attached: it cannot close the keyboard.
    EXPECT_FALSE(b.detachWithIME());
    EXPECT_TRUE(view->isKeyboardOpen());

    // b takes over; a hears that it let go; text now goes to b.
    EXPECT_TRUE(b.attachWithIME());
    EXPECT_EQ(a.detached, 1);
    eng::TestKit::typeText("x");
    EXPECT_EQ(b.typed, "x");
    EXPECT_EQ(a.typed, "hi");
    EXPECT_FALSE(a.detachWithIME());
    EXPECT_TRUE(b.detachWithIME());
    EXPECT_FALSE(view->isKeyboardOpen());
    // Nobody is attached now, so the text must reach neither input.
    eng::TestKit::typeText("lost");
    EXPECT_EQ(b.typed, "x");

    // A delegate that refuses to let go keeps the keyboard.
    a.attachWithIME();
    a.allowDetach = false;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_TRUE(a.isAttachedWithIME());
    // The refusal now comes from b while a is willing. It has to be found before a is detached, or
    // the keyboard would end up with no owner.
    b.allowAttach = false;
    a.allowDetach = true;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_TRUE(a.isAttachedWithIME());
}

TEST_F(KeyboardTest, NotificationsReachEveryDelegateWithTheHeight) {
    Input a, b;
    a.attachWithIME();
    // Only a is attached, yet b must hear both notifications; hiding reports an end height of 0.
    eng::TestKit::keyboardShow(216);
    eng::TestKit::keyboardHide();
    EXPECT_EQ(a.heights, (std::vector<float>{216, 0}));
    EXPECT_EQ(b.heights, (std::vector<float>{216, 0}));
}

TEST_F(KeyboardTest, ADestroyedDelegateIsForgotten) {
    auto* a = new Input();
    a->attachWithIME();
    // Deleted while still attached. The typing and the notification below would reach a dead
    // object if the dispatcher still kept it.
    delete a;
    EXPECT_FALSE(eng::IMEDispatcher::instance()->isAnyDelegateAttachedWithIME());
    eng::TestKit::typeText("nobody");
    eng::TestKit::keyboardShow(100);
}

} // namespace
