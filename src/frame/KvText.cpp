#include "frame/KvText.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"

#include "engine/Log.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Korvane {

namespace {

// The file search for a table: the "iphone" folder of the packaged assets.
bool readTableFile(const std::string& file, std::string& out) {
    const char* root = std::getenv("KV_ASSETS_ROOT");
    std::ifstream in(std::string(root ? root : "assets") + "/iphone/" + file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

KvText* KvText::create() {
    auto* text = new KvText();
    text->autorelease();
    return text;
}

KvText::~KvText() {
    eng::clearRef(m_dictionary);
}

void KvText::loadTextFile(const char* file) {
    eng::clearRef(m_dictionary);
    m_fileName = file ? file : "";
    std::string bytes;
    if (m_fileName.empty() || !readTableFile(m_fileName, bytes)) {
        eng::log("KvText: text table %s cannot be read", m_fileName.c_str());
        return;
    }
    KvString text(bytes);
    eng::Dictionary* members = KvJsonParser::readJsonObject(&text);
    if (members->count() == 0) eng::log("KvText: text table %s holds no texts", m_fileName.c_str());
    eng::setRef(m_dictionary, members);
}

bool KvText::isMe(const char* file) const {
    return m_dictionary && file && m_fileName == file;
}

const char* KvText::get(const char* key) const {
    if (!m_dictionary || !key) return "";
    auto* text = static_cast<KvString*>(m_dictionary->objectForKey(key));
    if (!text) {
        eng::log("KvText: no text %s in %s", key, m_fileName.c_str());
        return "";
    }
    return text->getCString();
}

} // namespace Korvane
