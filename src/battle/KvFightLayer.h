// The battle replay layer over the scene that asked for it, playing the report the battle report
// model holds. Its creator keeps one reference and is told once, through its fight delegate, when
// the result panel is closed; the layer then leaves its parent. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace Korvane {

class KvFightDelegate;
class KvReportInfo;

class KvFightLayer : public eng::Layer {
public:
    // Not autoreleased: the caller owns the one reference. Null when it cannot be built.
    static KvFightLayer* create(int mode);

    bool initWithMode(int mode);

    // Not retained; the owner clears it before it goes away.
    void setDelegate(KvFightDelegate* delegate) { m_delegate = delegate; }
    KvFightDelegate* getDelegate() const { return m_delegate; }
    int getMode() const { return m_mode; }
    const KvReportInfo* getReport() const { return m_report; }

    // What the result panel's close button does: tells the delegate (once) and leaves the parent.
    void closeResult();
    bool isClosed() const { return m_closed; }

private:
    KvFightLayer() = default;

    KvFightDelegate* m_delegate = nullptr;
    const KvReportInfo* m_report = nullptr;
    int m_mode = 0;
    bool m_closed = false;
};

} // namespace Korvane
