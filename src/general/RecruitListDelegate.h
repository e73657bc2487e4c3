// Told when an offer's card (card true) or its recruit button (card false) was clicked.
#pragma once

namespace Korvane {

class RecruitItem;

class RecruitListDelegate {
public:
    virtual ~RecruitListDelegate() = default;
    virtual void onRecruitListSel(RecruitItem* item, bool card) = 0;
};

} // namespace Korvane
