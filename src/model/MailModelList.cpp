// The mail counts and page.
#include "model/MailModelList.h"

#include "model/HaveMailDelegate.h"

#include "engine/Array.h"

namespace Korvane {

MailModelList* MailModelList::instance() {
    static MailModelList* s_instance = new MailModelList();
    return s_instance;
}

void MailModelList::setMailNum(int systemNum, int userNum) {
    m_systemNum = systemNum;
    m_userNum = userNum;
    if ((systemNum >= 0 || userNum >= 0) && newMailListener) newMailListener->HaveMailBack();
}

void MailModelList::setMailPage(eng::Array* page, int pageCount) {
    eng::setRef(m_page, page);
    m_pageCount = pageCount;
}

void MailModelList::clearData() {
    m_systemNum = 0;
    m_userNum = 0;
    m_pageCount = 0;
    m_mailType = 1;
    eng::clearRef(m_page);
}

} // namespace Korvane
