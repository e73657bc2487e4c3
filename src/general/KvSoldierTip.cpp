/*
 * Builds a sheet of captioned labels once and refills its values from a soldier kind's figure
 * record. The layout table drives init, which appends one value label per entry, so a label's
 * place in m_values is its row number, and setDatas writes its strings by the same number. Type,
 * quality and attack type codes become words through the shared texts, while sub-type names are
 * read from the database at every fill.
 */
#include "general/KvSoldierTip.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/KvFigureRes.h"
#include "model/SoldierModel.h"

namespace Korvane {

namespace {

struct Place {
    const char* caption;
    float x, y;
    // The value on its own line at this y instead of after the caption.
    float ownLine;
};

// The entries stand in the order of the Row enum, because init appends the value labels in this
// order and setDatas fills them by index. Moving an entry alone would put a value beside another
// row's caption.
const Place kPlaces[KvSoldierTip::kRows] = {
    {"soldier_type", 7, 130, 0},     {"soldier_subtype", 7, 118, 0},  {"soldier_quality", 77, 130, 0},
    {"soldier_attType", 77, 118, 0}, {"soldier_lift", 7, 104, 0},     {"soldier_attack", 7, 90, 0},
    {"soldier_crit", 77, 90, 0},     {"soldier_defense_1", 7, 78, 0}, {"soldier_block", 77, 78, 0},
    {"soldier_defense_2", 7, 66, 0}, {"soldier_tenacity", 77, 66, 0}, {"soldier_defense_3", 7, 54, 0},
    {"soldier_wreck", 77, 54, 0},    {"soldier_suppress", 7, 38, 28}, {"soldier_unsuppress", 7, 15, 5},
};

// Joins prefix and number into a text key: "soldier_type_" with 2 looks up "soldier_type_2".
std::string numberedText(const char* prefix, int n) {
    return commonText((prefix + std::to_string(n)).c_str());
}

} // namespace

KvSoldierTip* KvSoldierTip::create() {
    auto* tip = new KvSoldierTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvSoldierTip::init() {
    if (!KvTip::init(eng::Size(142, 160), "com_tip_body.png")) return false;
    m_name =
        GeneralUi::label(this, "", 10, GeneralUi::kCaption, eng::Point(0.5f, 0.5f), eng::Point(71, 150), 2);
    for (const Place& p : kPlaces) {
        eng::LabelTTF* caption = GeneralUi::label(this, commonText(p.caption), 8, GeneralUi::kCaption,
                                                  eng::Point(0, 0.5f), {p.x, p.y}, 2);
        // A value starts where its measured caption ends, so captions of any length do not overlap
        // it. With ownLine above 0 it goes underneath instead: the soldier_suppress caption is at
        // (7, 38) and its value at (7, 28).
        const eng::Point at = p.ownLine > 0
                                  ? eng::Point(p.x, p.ownLine)
                                  : eng::Point(p.x + (caption ? caption->getContentSize().width : 0), p.y);
        // The result is stored even when it is null, which keeps the later labels at their row
        // numbers; setDatas skips a null label.
        m_values.push_back(GeneralUi::label(this, "", 8, GeneralUi::kValue, eng::Point(0, 0.5f), at, 2));
    }
    return m_name != nullptr;
}

eng::LabelTTF* KvSoldierTip::getValue(int row) const {
    return row >= 0 && row < static_cast<int>(m_values.size()) ? m_values[static_cast<std::size_t>(row)]
                                                               : nullptr;
}

// Each call opens the database and closes it again once the name is copied out, so setDatas does
// this three times per fill. A failed open or an id without a row gives an empty name.
std::string KvSoldierTip::getSubType(unsigned char id) {
    std::string name;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return name;
    if (KvDBReader* r =
            db->executeReader("select name from soldier_type where id=?", {KvDatabase::Value(int(id))}))
        if (r->next()) name = r->getString("name");
    db->close();
    return name;
}

void KvSoldierTip::setDatas(SoldierModel* kind) {
    // Without a kind or its figure record the sheet keeps the texts it had.
    if (!kind || !kind->res) return;
    const KvFigureRes& r = *kind->res;
    m_name->setString(r.name);
    // One string per Row value in enum order; a new row needs an entry here, in kPlaces and in the
    // enum.
    const std::string values[kRows] = {numberedText("soldier_type_", r.type),
                                       getSubType(r.sub_type),
                                       numberedText("soldier_quality_", r.quality),
                                       numberedText("soldier_attType_", r.attack_type),
                                       std::to_string(r.life),
                                       std::to_string(r.attack),
                                       std::to_string(r.crit),
                                       std::to_string(r.defense_1),
                                       std::to_string(r.block),
                                       std::to_string(r.defense_2),
                                       std::to_string(r.tenacity),
                                       std::to_string(r.defense_3),
                                       std::to_string(r.wreck),
                                       getSubType(r.suppress),
                                       getSubType(r.unsuppress)};
    for (int i = 0; i < kRows; ++i)
        if (eng::LabelTTF* value = getValue(i)) value->setString(values[i]);
}

} // namespace Korvane
