/*
 * Lays out a heading line and three effect rows, each with a name, a left value, an arrow and a
 * right value, and fills them from two science levels. The nodes are made once in init, and setRes
 * only rewrites their texts, choosing its sources by which of the two levels has a row. Effect
 * names come through geteffect, which asks KvTacticalText the first time an id is seen and answers
 * from m_effects afterwards.
 */
#include "general/KvTrainAttr.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvTacticalText.h"
#include "general/SoldierAttr.h"
#include "ui/KvSprite.h"

namespace Korvane {

KvTrainAttr* KvTrainAttr::create() {
    auto* node = new KvTrainAttr();
    return eng::finishCreate(node, node->init());
}

bool KvTrainAttr::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(156, 140));
    const eng::Point middle(0.5f, 0.5f);
    GeneralUi::sprite(this, "re_cloud.png", middle, eng::Point(38, 130));
    if (KvSprite* mirrored = GeneralUi::sprite(this, "re_cloud.png", middle, eng::Point(118, 130)))
        mirrored->setScaleX(-1);
    GeneralUi::sprite(this, "legion_train_soldier.png", middle, eng::Point(78, 130));
    m_title = GeneralUi::label(this, "", 9, GeneralUi::kCaption, eng::Point(0, 0), eng::Point(8, 100), 1);
    m_current = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 0), eng::Point(75, 100), 1);
    m_next = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 0), eng::Point(128, 100), 1);
    m_topArrow = GeneralUi::sprite(this, "legion_train_arrow.png", middle, eng::Point(106, 106), 1);
    GeneralUi::box(this, "com_box.png", eng::Size(156, 95), eng::Point(0, 0), eng::Point(0, 0), -1);
    for (int r = 0; r < kRows; ++r) {
        // Rows go downwards from the top: y is 77, 57 and 37.
        const float y = 77 - 20.0f * r;
        m_names[r] =
            GeneralUi::label(this, "", 9, GeneralUi::kCaption, eng::Point(0, 0), eng::Point(8, y), 1);
        m_left[r] =
            GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 0), eng::Point(70, y), 1);
        m_right[r] =
            GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 0), eng::Point(125, y), 1);
        GeneralUi::sprite(this, "legion_train_arrow.png", middle, eng::Point(98.5f, y + 5), 1);
        // setRes writes to these labels without testing them, so a missing one fails the whole
        // panel. The arrows and pictures may be absent.
        if (!m_names[r] || !m_left[r] || !m_right[r]) return false;
    }
    return m_title && m_current && m_next;
}

std::string KvTrainAttr::geteffect(unsigned short id) {
    for (const auto& effect : m_effects)
        if (effect.first == id) return effect.second;
    // An empty name is stored too, so an id without a row is not queried again.
    m_effects.emplace_back(id, KvTacticalText::geteffect(id));
    return m_effects.back().second;
}

void KvTrainAttr::setRes(SoldierAttr& current, SoldierAttr& next) {
    // The next level supplies the type unless it has no row and the current one does, which is the
    // case at the top level.
    const int type = current.hasRow() && !next.hasRow() ? current.type : next.type;
    m_title->setString(std::string(commonText(("soldier_type_" + std::to_string(type)).c_str())) +
                       commonText("jieduan") + ":");
    // Blank every row first: a type with one effect would otherwise leave rows two and three
    // showing the previous type's values.
    for (int r = 0; r < kRows; ++r) {
        m_names[r]->setString("");
        m_left[r]->setString("");
        m_right[r]->setString("");
    }
    // Which list names the rows and gives the right values, and which gives the left ones.
    const std::map<int, int>* totals = &next.allValue;
    const std::map<int, int>* added = &next.addValue;
    if (!current.hasRow()) {
        m_current->setString(commonText("None"));
        m_next->setString(next.name);
        // Null marks the case of no current level, where the loop below writes "0" on the left.
        added = nullptr;
    } else if (!next.hasRow()) {
        m_current->setString(current.name);
        m_next->setString("");
        // With no next level, both columns are taken from the current level's own lists.
        totals = &current.allValue;
        added = &current.addValue;
    } else {
        m_current->setString(current.name);
        m_next->setString(next.name);
    }
    if (m_topArrow) m_topArrow->setVisible(next.hasRow());
    int r = 0;
    for (auto it = totals->begin(); it != totals->end() && r < kRows; ++it, ++r) {
        m_names[r]->setString(geteffect(static_cast<unsigned short>(it->first)));
        m_right[r]->setString(std::to_string(it->second));
        if (!added) {
            m_left[r]->setString("0");
            continue;
        }
        // The left values follow the added list in its own order.
        auto left = added->begin();
        // Capping the step at the list's size keeps the iterator from passing the end. With two
        // added values, row 2 lands exactly on end() and its left text stays empty.
        std::advance(left, std::min<std::ptrdiff_t>(r, static_cast<std::ptrdiff_t>(added->size())));
        m_left[r]->setString(left == added->end() ? "" : std::to_string(left->second));
    }
}

} // namespace Korvane
