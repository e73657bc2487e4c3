/*
 * Lays out the outcome of a batch as text rows in a fixed-size panel. init makes a single pass
 * over the results, drawing a row for each and adding up the kept ones, then writes the total
 * below. The labels belong to the panel's content node; the stored pointers only give access to
 * them.
 */
#include "general/BatchResultPanel.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "ui/KvButton.h"

namespace Korvane {

namespace {

// std::to_string already writes the minus sign, so only the plus is added; zero reads "+0".
std::string signedNumber(long long v) {
    return v >= 0 ? "+" + std::to_string(v) : std::to_string(v);
}

std::string line(const char* key, long long c, long long t, long long s) {
    return GeneralUi::formatText(GeneralUi::text(key), {signedNumber(c), signedNumber(t), signedNumber(s)});
}

} // namespace

bool BatchResultPanel::init(const RspDoBatchBuyAttribute& results) {
    const eng::Size size(188, 265);
    if (!KvPanelV2::init(GeneralUi::text("general_115"), size)) return false;
    // Hidden, not removed, so the base panel's pointer stays valid; the Ok button does the
    // closing.
    if (m_closeButton) m_closeButton->setVisible(false);
    eng::Node* content = getContent();
    GeneralUi::box(content, "com_box.png", eng::Size(size.width - 8, 236), eng::Point(0.5f, 0),
                   eng::Point(size.width / 2, 0));
    m_ok = KvButton::getCommonButtonV2(commonText("Ok_2"), 65538, "com_click.wav");
    if (!m_ok) return false;
    m_ok->setPosition(eng::Point(size.width / 2, 20));
    m_ok->m_delegate = this;
    content->addChild(m_ok, 2);
    GeneralUi::label(content, GeneralUi::text("general_116"), 10, GeneralUi::kCaption, eng::Point(0.5f, 0.5f),
                     eng::Point(size.width / 2, 70), 1);
    // Summed in 64 bits: a few results near the int limits must not overflow.
    long long sum[3] = {0, 0, 0};
    for (std::size_t i = 0; i < results.infos.size(); ++i) {
        const BatchBuyAttributeInfo& r = results.infos[i];
        // Results of (3, -1, 2) kept and (5, 5, 5) not kept give a total of +3, -1, +2, though
        // both get a row.
        if (r.kept) {
            sum[0] += r.command;
            sum[1] += r.takeo;
            sum[2] += r.strategy;
        }
        // Rows run downwards from y = 265 - 40 = 225 in steps of 15, so the third one (i = 2) sits
        // at 195.
        m_lines.push_back(GeneralUi::label(
            content, line(r.kept ? "general_31" : "general_32", r.command, r.takeo, r.strategy), 10,
            r.kept ? GeneralUi::kGreen : GeneralUi::kRed, eng::Point(0, 0.5f),
            eng::Point(20, size.height - 40 - 15.0f * static_cast<float>(i)), 1));
    }
    // The total line reuses the text of a line that was not kept, as the game always did.
    m_total = GeneralUi::label(content, line("general_32", sum[0], sum[1], sum[2]), 10, GeneralUi::kValue,
                               eng::Point(0.5f, 0.5f), eng::Point(size.width / 2, 50), 1);
    return m_total != nullptr;
}

void BatchResultPanel::onButtonClick(KvButton* button) {
    if (button == m_ok) {
        onClose();
        return;
    }
    // Other buttons are the base panel's to handle.
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
