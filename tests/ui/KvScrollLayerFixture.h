// A scroll layer of a given frame inside a container of the same size at the scene's origin, with
// a recorder of the offsets it reports, and a finger that drags it with time stamps.
#pragma once

#include "UiFixture.h"

#include "ui/KvScrollLayer.h"

#include "engine/Node.h"

#include <vector>

namespace KvUiTest {

struct OffsetRecorder : Korvane::KvScrollYDelegate {
    void onScrollY(float offset) override { offsets.push_back(offset); }
    std::vector<float> offsets;
};

class ScrollFixture : public UiFixture {
protected:
    // A scroll layer of frame (w, h) with content height `content`, added to a container.
    Korvane::KvScrollLayer* makeScroll(float w, float h, float content) {
        m_container = eng::Node::create();
        m_container->setContentSize(eng::Size(w, h));
        m_scene->addChild(m_container);
        auto* scroll = new Korvane::KvScrollLayer();
        scroll->initWithFrameSize(eng::Size(w, h));
        scroll->autorelease();
        m_container->addChild(scroll);
        scroll->setContentSize(eng::Size(w, content));
        return scroll;
    }
    // Down at `from`, `moves` equal moves to `to` each `dt` apart, then up; frames step with time.
    void drag(const eng::Point& from, const eng::Point& to, int moves, double dt, bool release = true) {
        eng::TestKit::touchBegin(0, from, m_time);
        for (int i = 1; i <= moves; ++i) {
            m_time += dt;
            eng::TestKit::touchMove(0, from + (to - from) * (float(i) / float(moves)), m_time);
        }
        if (release) {
            eng::TestKit::touchEnd(0, to, m_time);
        }
    }

    eng::Node* m_container = nullptr;
    double m_time = 5000;
};

} // namespace KvUiTest
