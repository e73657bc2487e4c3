// Reading the battle animation assets ("skill_fight.xml", "show_fight.xml"): files of records, one
// child element of the root per record and one child element of that per field, read by its text;
// animation names as the playback spells them; points written as two halved numbers. Main thread.
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {

// A record's fields with text, by element name in document order.
using XmlFields = std::vector<std::pair<const char*, const char*>>;

// Calls record once per child element of the root (also for one without fields); false, logged
// under who, when the file cannot be read or has no root element.
bool readXmlRecords(const std::string& path, const char* who,
                    const std::function<void(const XmlFields&)>& record);
// Every "/" becomes "_" and every occurrence of the suffix (".swf", ".png") goes.
std::string animationName(std::string text, const char* suffix);
// Exactly two ','-parts, halved, into out; any other count leaves out as it was.
void readHalfPoint(const char* text, eng::Point& out);

} // namespace Korvane
