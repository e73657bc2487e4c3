// One reward cell of the top-up window: a frame with the reward's picture, its count and its
// name, or a general's portrait and name. Pictures are cached under the cell. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;
struct StageAward;

class KvTUGoodItem : public eng::Node {
public:
    static KvTUGoodItem* create();
    ~KvTUGoodItem() override;
    bool init() override;

    void setRes(const StageAward& reward);
    void setResNull();
    void setHero(const std::string& name, const std::string& file);

    KvSprite* getPicture() const { return m_picture; }
    eng::LabelTTF* getCountLabel() const { return m_count; }
    eng::LabelTTF* getNameLabel() const { return m_name; }

private:
    KvTUGoodItem() = default;
    void showPicture(const std::string& name, float scale);

    KvSprite* m_frame = nullptr;   // child
    KvSprite* m_picture = nullptr; // child of the frame
    eng::LabelTTF* m_count = nullptr;
    eng::LabelTTF* m_name = nullptr;
};

} // namespace Korvane
