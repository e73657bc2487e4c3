#include "frame/KvText.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <vector>

namespace Korvane {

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
    std::vector<unsigned char> bytes;
    if (m_fileName.empty() || !eng::FileUtils::instance()->getData(m_fileName, bytes)) {
        eng::log("KvText: text table %s cannot be read", m_fileName.c_str());
        return;
    }
    KvString text(std::string(bytes.begin(), bytes.end()));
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
