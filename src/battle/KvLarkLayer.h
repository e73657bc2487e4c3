// The speech box of the pre-battle story: portrait, speaker's name, one line and the "click to
// continue" hint, laid out for a speaker on the left or the right. Lets go of its pictures when
// destroyed. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;
struct KvTellRes;

class KvLarkLayer : public eng::Node {
public:
    static constexpr const char* kDefaultPortrait = "general_battle_1.png";

    static KvLarkLayer* create();
    ~KvLarkLayer() override;
    bool init() override;
    void setSpeech(const KvTellRes& line);

    KvSprite* getPortrait() const { return m_portrait; }
    const std::string& getPortraitName() const { return m_portraitName; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getContentLabel() const { return m_content; }
    eng::LabelTTF* getContinueLabel() const { return m_continue; }
    KvSprite* getNameBackground() const { return m_nameBackground; }
    KvSprite* getTip() const { return m_tip; }

private:
    KvLarkLayer() = default;
    void showPortrait(const char* picture);

    KvSprite* m_portrait = nullptr;       // child
    KvSprite* m_nameBackground = nullptr; // child
    KvSprite* m_tip = nullptr;            // child
    eng::LabelTTF* m_name = nullptr;      // child
    eng::LabelTTF* m_content = nullptr;   // child
    eng::LabelTTF* m_continue = nullptr;  // child
    std::string m_portraitName;
};

} // namespace Korvane
