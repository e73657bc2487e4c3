// One soul on the souls picture: a round button with the soul's quality word and the bar of its
// progress towards the next quality. Points at the soul the soldier model owns. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class ProgressTimer;
}

namespace Korvane {

class KvButton;
class KvSoulInfo;
class KvSprite;
struct SoulPoint;

class KvSoulItem : public eng::Node {
public:
    static KvSoulItem* create();
    bool init() override;
    void setRes(SoulPoint* point, KvSoulInfo* soul);
    // 100 at the top level; 0 for a step that begins and ends at the same level.
    static int progressOf(const KvSoulInfo& soul);

    KvButton* getButton() const { return m_button; }
    KvSoulInfo* getSoul() const { return m_soul; }
    int getPercent() const { return m_percent; }
    // The radial bar; null when its picture is not cached.
    eng::ProgressTimer* getBar() const { return m_bar; }
    int getBarQuality() const { return m_barTag; }
    const std::string& getWordName() const { return m_wordName; }

private:
    KvButton* m_button = nullptr; // child
    KvSprite* m_word = nullptr;   // child, may be null
    std::string m_wordName;
    // A sweep over the bar's picture for its quality; the percentage is the share of its circle drawn.
    eng::ProgressTimer* m_bar = nullptr; // child, may be null
    int m_barTag = 0;
    int m_percent = 50;
    KvSoulInfo* m_soul = nullptr; // not owned
};

} // namespace Korvane
