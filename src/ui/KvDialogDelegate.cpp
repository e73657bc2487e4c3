// A delegate's end reaches every dialog that still reports to it.
#include "ui/KvDialogDelegate.h"

#include "ui/KvDialog.h"

namespace Korvane {

KvDialogDelegate::~KvDialogDelegate() {
    KvDialog::forgetDelegate(this);
}

} // namespace Korvane
