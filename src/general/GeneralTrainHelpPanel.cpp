/*
 * Builds a small panel holding one wrapped, left-aligned text; init returns false if the panel or
 * the label can't be made.
 */
#include "general/GeneralTrainHelpPanel.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"

namespace Korvane {

bool GeneralTrainHelpPanel::init() {
    const eng::Size size(180, 200);
    if (!KvPanelV2::init(commonText("help"), size)) return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(size.width - 16, 166);
    GeneralUi::box(content, "com_box.png", boxSize, eng::Point(0.5f, 0), eng::Point(size.width / 2, 4));
    m_text = GeneralUi::label(content, GeneralUi::text("train_help"), 10, GeneralUi::kValue,
                              eng::Point(0.5f, 1), eng::Point(size.width / 2, boxSize.height), 1);
    if (!m_text) return false;
    // Width 152 (180 - 16 - 12) makes the text wrap inside the box; height 0 leaves it free to
    // grow downwards from its top anchor.
    m_text->setDimensions(eng::Size(boxSize.width - 12, 0));
    m_text->setHorizontalAlignment(eng::TextHAlignment::Left);
    return true;
}

} // namespace Korvane
