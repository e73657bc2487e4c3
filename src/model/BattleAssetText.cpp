/*
 * Turns battle animation XML into field lists, handed to the caller's function one record at a
 * time, and converts the texts found in them. The fields point into the parsed document, which
 * lives only while readXmlRecords runs. A callback therefore copies what it keeps, for instance as
 * the string from animationName or the point filled by readHalfPoint.
 */
#include "model/BattleAssetText.h"

#include "engine/Log.h"
#include "frame/KvString.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Korvane {

bool readXmlRecords(const std::string& path, const char* who,
                    const std::function<void(const XmlFields&)>& record) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        eng::logWarning(who, "%s cannot be read or has no root element", path.c_str());
        return false;
    }
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        XmlFields fields;
        for (const tinyxml2::XMLElement* f = e->FirstChildElement(); f; f = f->NextSiblingElement()) {
            // GetText gives null for an element without leading text, such as an empty one, so
            // that field is missing from the list.
            if (const char* text = f->GetText()) fields.emplace_back(f->Name(), text);
        }
        record(fields);
    }
    return true;
}

std::string animationName(std::string text, const char* suffix) {
    std::replace(text.begin(), text.end(), '/', '_');
    const std::size_t length = std::strlen(suffix);
    // An empty suffix would be found at once and erase nothing, so the loop below would never end.
    if (length == 0) return text;
    for (std::size_t at = text.find(suffix); at != std::string::npos; at = text.find(suffix, at))
        text.erase(at, length);
    return text;
}

void readHalfPoint(const char* text, eng::Point& out) {
    std::vector<std::string> parts;
    spliteStr(text, parts, ',');
    // "101,50" gives 50.5 and 25.
    if (parts.size() != 2) return;
    out.x = static_cast<float>(std::strtod(parts[0].c_str(), nullptr) / 2);
    out.y = static_cast<float>(std::strtod(parts[1].c_str(), nullptr) / 2);
}

} // namespace Korvane
