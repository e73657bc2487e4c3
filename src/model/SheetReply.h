// The reply of a one-sheet request (a general's attribute sheet, a troop's war attributes): its
// member's "info" object decoded into a fresh record that replaces the latest. A reply without the
// member shows the "CURLE_BADDATA" box, changes nothing and tells no one. Main thread only.
#pragma once

#include "engine/Ref.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

class PostInfo;

// True with the sheet object (null when "info" is absent) for a successful reply of that command
// that holds the member; false otherwise, with the box for a missing member.
bool readSheetInfo(PostInfo* info, int cmdId, const char* member, const char* who, eng::Dictionary*& sheet);

// The decoded record becomes the latest (retained); false when the reply is not one to take.
template <typename Record>
bool takeSheetReply(PostInfo* info, int cmdId, const char* member, const char* who, Record*& latest) {
    eng::Dictionary* sheet = nullptr;
    if (!readSheetInfo(info, cmdId, member, who, sheet)) return false;
    auto* data = new Record();
    data->decode(sheet);
    eng::setRef(latest, data);
    data->release();
    return true;
}

} // namespace Korvane
