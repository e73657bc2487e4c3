// One tile of the team campaign's stage strip: the stage's name picture, the mark of a stage won.
#pragma once

#include "ui/Kv3DText.h"

namespace Korvane {

struct YangSanModel;

class KvYangSanGroud : public Kv3DText {
public:
    // Autoreleased; null when the tile cannot be built.
    static KvYangSanGroud* create(unsigned stageId);
    void setRes(YangSanModel* stage);
    YangSanModel* getRes() const { return m_res; }
    eng::Node* getWonMark() const { return m_wonMark; }

private:
    KvYangSanGroud() = default;
    YangSanModel* m_res = nullptr;  // the model's stage
    eng::Node* m_wonMark = nullptr; // child once the stage was won
};

} // namespace Korvane
