// Reading the tutorial script.
#include "model/GuideScript.h"

#include "model/ReplyValue.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace Korvane {

namespace {

const char* const kPackaged = "assets/guide_data_ver_tor.xml";
const char* const kCopy = "guide_data_ver_tor.xml";

// A missing attribute reads as 0, so it cannot be told from one written as 0.
int intOf(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? replyToInt(v) : 0;
}

// The null check is needed because a std::string must not be built from a null pointer.
std::string textOf(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

// "x,y"; anything else reads as the origin.
eng::Point pointOf(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    if (!v) return eng::Point();
    const char* comma = std::strchr(v, ',');
    if (!comma) {
        eng::logWarning("GuideScript", "point \"%s\" has no comma", v);
        return eng::Point();
    }
    // "120,45" becomes the point (120, 45). The first conversion is handed the whole text and
    // relies on stopping at the comma.
    return eng::Point(static_cast<float>(replyToInt(v)), static_cast<float>(replyToInt(comma + 1)));
}

// Child elements may come in any order. A repeated element overwrites the earlier one, except btn,
// which adds another button.
void readPart(const tinyxml2::XMLElement* e, stepData& step) {
    const char* name = e->Name();
    if (std::strcmp(name, "tip") == 0) {
        // A tip element without an id gives 0, not the -1 that marks a step without a tip.
        step.tip.id = intOf(e, "id");
        step.tip.content = textOf(e, "content");
        step.tip.side = intOf(e, "side");
        step.tip.npcname = textOf(e, "npcname");
    } else if (std::strcmp(name, "btn") == 0) {
        btnData btn;
        btn.id = intOf(e, "id");
        btn.dialogId = intOf(e, "dialogid");
        btn.disable = intOf(e, "disabele");
        btn.buildId = intOf(e, "buildid");
        step.btns.push_back(btn);
    } else if (std::strcmp(name, "anim") == 0) {
        step.animId = intOf(e, "id");
    } else if (std::strcmp(name, "hand") == 0) {
        step.hand.show = intOf(e, "handshow");
        step.hand.offX = intOf(e, "offX");
        step.hand.offY = intOf(e, "offY");
        step.hand.btnId = intOf(e, "btnid");
    } else if (std::strcmp(name, "pop") == 0) {
        step.pop.id = intOf(e, "id");
        step.pop.content = textOf(e, "content");
        step.pop.offX = intOf(e, "offX");
        step.pop.offY = intOf(e, "offY");
        step.pop.btnId = intOf(e, "btnid");
    } else if (std::strcmp(name, "setlockscreen") == 0) {
        // Steps lock the screen by default; an element with any value other than 1 unlocks it.
        step.lockScreen = intOf(e, "lockscreen") == 1;
    } else if (std::strcmp(name, "logic") == 0) {
        step.logicType = intOf(e, "type");
        step.logicTarget = intOf(e, "target");
        step.logicPoint = pointOf(e, "data");
    } else if (std::strcmp(name, "homeviewcenter") == 0) {
        // The element's presence alone turns centring on, even when its position is unreadable and
        // falls back to the origin.
        step.homeViewCenter = true;
        step.homeViewPoint = pointOf(e, "position");
    } else {
        eng::logWarning("GuideScript", "step %d ignores <%s>", step.id, name);
    }
}

} // namespace

GuideScript* GuideScript::instance() {
    static GuideScript* s_instance = new GuideScript();
    return s_instance;
}

// The map is emptied first, so after a failure it holds no guides from an earlier parse.
bool GuideScript::parse(const std::string& xml, std::map<int, GuideData>& guides) {
    guides.clear();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        eng::logWarning("GuideScript", "the tutorial script is no XML with a root (%s)", doc.ErrorStr());
        return false;
    }
    for (const tinyxml2::XMLElement* g = doc.RootElement()->FirstChildElement(); g;
         g = g->NextSiblingElement()) {
        GuideData guide;
        guide.id = intOf(g, "id");
        // Id 0 is the answer for a guide that was not found, so a guide without a positive id
        // could not be told from a missing one.
        if (guide.id <= 0) {
            eng::logWarning("GuideScript", "a <%s> without a usable id is skipped", g->Name());
            continue;
        }
        if (guides.count(guide.id)) continue;
        for (const tinyxml2::XMLElement* s = g->FirstChildElement(); s; s = s->NextSiblingElement()) {
            stepData step;
            // The id is read before the parts because readPart names the step in its log line.
            step.id = intOf(s, "id");
            step.stage = intOf(s, "stage");
            step.target = intOf(s, "target");
            for (const tinyxml2::XMLElement* p = s->FirstChildElement(); p; p = p->NextSiblingElement())
                readPart(p, step);
            guide.steps.push_back(step);
        }
        guides[guide.id] = guide;
    }
    return true;
}

// Runs on every lookup: the packaged file is read each time, but copying and parsing happen only
// when its text has changed.
void GuideScript::refresh() {
    eng::FileUtils* files = eng::FileUtils::instance();
    std::vector<unsigned char> bytes;
    if (!files->getData(kPackaged, bytes)) bytes.clear();
    std::string text(bytes.begin(), bytes.end());
    // m_read tells "never read" from "read and found empty"; without it an empty package would
    // match the initial empty text and the copy would never be tried.
    if (m_read && text == m_text) return;
    m_read = true;
    m_text = text;
    m_guides.clear();
    const std::string copy = files->getWritablePath() + kCopy;
    // An empty or unreadable package is not written, so a copy from an earlier run stays in place
    // and can still be read below.
    if (!text.empty() && !files->writeFile(copy, bytes.data(), bytes.size()))
        eng::logWarning("GuideScript", "open file = %s failed \n", copy.c_str());
    // The copy is what the game reads; without one the packaged text stands in.
    std::vector<unsigned char> copied;
    std::string script = files->getData(copy, copied) ? std::string(copied.begin(), copied.end()) : text;
    if (script.empty()) {
        eng::logWarning("GuideScript", "no tutorial script");
        return;
    }
    // The result can be ignored: parse logs its own failure and leaves the map empty, so lookups
    // answer with the empty guide.
    parse(script, m_guides);
}

GuideData GuideScript::getGuideData(int guideId) {
    refresh();
    auto it = m_guides.find(guideId);
    // Returned by value, so the caller's guide stays valid when a later refresh clears the map.
    return it == m_guides.end() ? GuideData() : it->second;
}

// Clearing m_read makes the next lookup copy and parse again even if the packaged text is the
// same.
void GuideScript::reset() {
    m_read = false;
    m_text.clear();
    m_guides.clear();
}

} // namespace Korvane
