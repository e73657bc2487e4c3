// The basic facts block.
#include "union/UnionInfoNode.h"

#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

// Lays out seven caption and value lines from the union model in a single pass of init(), with two
// lines getting extras: the country line a button and the fifth line an experience bar. Values are
// copied into labels, so later changes in the model do not show until the block is built again.
// Each line is placed from the measured width of its caption, so texts of other lengths shift what
// follows them.
UnionInfoNode* UnionInfoNode::create(const eng::Size& size) {
    auto* node = new UnionInfoNode();
    return eng::finishCreate(node, node->init(size));
}

bool UnionInfoNode::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    const UnionModel* model = UnionModel::instance();
    UnionUi::blockTitle(this, "union_baseinfo_title1.png");
    // Captions and values are matched by index, so a line added or moved must change in both
    // arrays, in the loop bounds and in the index tests for the extras.
    const char* captions[7] = {"union_60", "union_61", "union_62", "union_63",
                               "union_64", "union_65", "union_66"};
    // The model's names were made readable when the union reply was read.
    const std::string values[7] = {model->name,
                                   model->owner_name,
                                   UnionUi::countryName(model->country),
                                   std::to_string(model->lv),
                                   "",
                                   std::to_string(model->member_num) + "/" +
                                       std::to_string(model->member_max),
                                   std::to_string(model->rank)};
    for (int i = 0; i < 7; ++i) {
        // The top edge of the line: 234 for the first, then 25 lower each time, down to 84 for the
        // seventh.
        const float y = 234 - 25.0f * static_cast<float>(i);
        eng::LabelTTF* caption = UnionUi::label(this, UnionUi::text(captions[i]), 11, UnionUi::kCaption,
                                                eng::Point(0, 1), eng::Point(14, y));
        const float right = 14 + caption->getContentSize().width;
        // The fifth value is an empty string because the bar stands there; its label is still
        // made, so that entry of m_values is not null.
        m_values[i] =
            UnionUi::label(this, values[i], 11, UnionUi::kValue, eng::Point(0, 1), eng::Point(right + 2, y));
        if (i == 4) {
            eng::Node* frame = UnionUi::sprite("union_baseinfo_unionexp1.png");
            frame->setAnchorPoint(eng::Point(0, 1));
            frame->setPosition(eng::Point(right, y));
            addChild(frame);
            // The fill is 4 units smaller than the frame and starts 2 units in from its left and
            // top, which leaves a rim of 2 on each side.
            const float inner = frame->getContentSize().width - 4;
            m_expFill = KvStretchableImage::boxOfFrame(
                "union_baseinfo_unionexp2.png",
                eng::Size(inner, std::max(0.0f, frame->getContentSize().height - 4)));
            m_expFill->setAnchorPoint(eng::Point(0, 1));
            m_expFill->setPosition(eng::Point(right + 2, y - 2));
            addChild(m_expFill);
            // Progress is measured against the next level's row. An lv of 0 there means no such
            // level, so the bar is given 1 of 1 and a fixed text; otherwise honor 300 with
            // need_exp 500 reads "300/500".
            const UnionLvInfo next = model->getUnionLvInfo(model->lv + 1);
            std::string text;
            if (next.lv != 0) {
                text = std::to_string(model->honor) + "/" + std::to_string(next.need_exp);
                UnionUi::bar(m_expFill, inner, model->honor, next.need_exp);
            } else {
                text = UnionUi::text("union_1");
                UnionUi::bar(m_expFill, inner, 1, 1);
            }
            // Centred on the frame, and added after the fill so that the numbers stay on top of
            // it.
            m_expLabel = UnionUi::label(this, text, 11, UnionUi::kValue, eng::Point(0.5f, 0.5f),
                                        eng::Point(right + frame->getContentSize().width / 2,
                                                   y - frame->getContentSize().height / 2));
        }
        if (i == 2) {
            m_country = KvButton::getCommonButtonV2(UnionUi::text("union_67"), 65538, nullptr);
            m_country->setAnchorPoint(eng::Point(0, 0.5f));
            // The value hangs from its top edge, so half its height below y is the middle of the
            // text, where the button is centred.
            m_country->setPosition(eng::Point(right + 4 + m_values[i]->getContentSize().width,
                                              y - m_values[i]->getContentSize().height / 2));
            // Starts hidden; the button is reachable through getCountryButton().
            m_country->setVisible(false);
            addChild(m_country);
        }
    }
    return true;
}

} // namespace Korvane
