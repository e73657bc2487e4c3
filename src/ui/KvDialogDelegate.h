// What the owner of a dialog implements to learn which button closed it. A delegate that goes away
// first is forgotten by every live dialog, so a box closed after its window never calls into it.
// Main thread only.
#pragma once

namespace Korvane {

class KvDialog;

class KvDialogDelegate {
public:
    virtual ~KvDialogDelegate();

    // index is the button's place in the row, -1 for the close button.
    virtual void onDialogButtonClick(KvDialog* dialog, int index) {
        (void)dialog;
        (void)index;
    }
    virtual void onDialogClose(KvDialog* dialog) { (void)dialog; }
};

} // namespace Korvane
