// A small robbery report window: a head picture, a scrolling list of wrapped report lines with a
// down arrow while more lies below, and a close button. It shows six sample reports of its own and
// no screen opens it. Main thread only.
#pragma once

#include "model/TributeReport.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollYDelegate.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvColorLabel;
class KvScrollLayer;
class KvSprite;

class KvTributeRobber : public KvPanelV2, public KvScrollYDelegate {
public:
    static constexpr int kSampleReports = 6;

    using KvPanelV2::init;
    bool init() override;
    void onScrollY(float offset) override;
    void onButtonClick(KvButton* button) override;

    const std::vector<TributeReport>& getReports() const { return m_reports; }
    const std::vector<KvColorLabel*>& getLines() const { return m_lines; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    KvSprite* getArrow() const { return m_arrow; }
    KvButton* getTipCloseButton() const { return m_close; }

private:
    std::vector<TributeReport> m_reports;
    std::vector<KvColorLabel*> m_lines;
    KvClipLayer* m_clip = nullptr;
    KvScrollLayer* m_scroll = nullptr;
    KvSprite* m_arrow = nullptr;
    KvButton* m_close = nullptr;
};

} // namespace Korvane
