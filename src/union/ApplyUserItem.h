// One application row: the applicant's name and city level with reject and accept buttons.
#pragma once

#include "union/UnionApplyRec.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;

class ApplyUserItem : public eng::Node {
public:
    static constexpr float kHeight = 28;

    static ApplyUserItem* create(const UnionApplyRec& rec);
    using eng::Node::init;
    virtual bool init(const UnionApplyRec& rec);

    const UnionApplyRec& getRes() const { return m_rec; }
    KvButton* getAgreeButton() const { return m_agree; }
    KvButton* getRefuseButton() const { return m_refuse; }

private:
    UnionApplyRec m_rec;
    KvButton* m_agree = nullptr;  // child
    KvButton* m_refuse = nullptr; // child
};

} // namespace Korvane
