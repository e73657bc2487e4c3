// Buying action points: the cap check, today's purchase state (command 231), the price
// confirmation and the purchase (232), which sets the player's action points. A singleton; main
// thread only. The purchase state stays loaded until logout, so later confirmations need no request.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogDelegate.h"

namespace Korvane {

class KvDialog;

class PayforAction : public KvDialogDelegate, public KvHttpPost1Delegate {
public:
    // The dialog tags.
    static constexpr int kCapTag = 1;
    static constexpr int kPriceTag = 2;
    static constexpr int kNoneLeftTag = 3;
    static constexpr int kBoughtTag = 4;

    static PayforAction* instance();

    // Starts a purchase when go is set.
    void isPayforActionOk(bool go);
    // The price confirmation, or the message that no purchases are left today.
    void isPaytoDialog();
    // A modal dialog with this object as delegate at z-order 10002; a null cancel title gives one button.
    KvDialog* onPackageWithDialog(const char* text, const char* okTitle, const char* cancelTitle, int tag);
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;

private:
    PayforAction() = default;
    void postBuy();
};

} // namespace Korvane
