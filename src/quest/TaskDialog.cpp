// The quest panels' go flag.
#include "quest/TaskDialog.h"

namespace Korvane {

void TaskDialog::goCurrent(const std::vector<int>& goList) {
    m_goList = goList;
    m_go = false;
    onGoCurrent();
}

void TaskDialog::closeToGo(const std::vector<int>& goList) {
    m_go = true;
    m_goList = goList;
    onClose();
}

} // namespace Korvane
