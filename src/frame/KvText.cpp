/*
 * Loads a table's JSON members into a dictionary it retains and answers key lookups from it,
 * logging misses and reading them as empty text.
 */
#include "frame/KvText.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"

#include "engine/Log.h"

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
    // The name is kept even when reading fails, so the owner can recognise the failed table by it
    // and need not read the file again.
    m_fileName = file ? file : "";
    eng::Dictionary* members =
        m_fileName.empty() ? nullptr : KvJsonParser::jsonObjectFromFile(m_fileName.c_str());
    if (!members) {
        eng::logWarning("KvText", "text table %s cannot be read", m_fileName.c_str());
        return;
    }
    if (members->count() == 0) eng::logWarning("KvText", "text table %s holds no texts", m_fileName.c_str());
    eng::setRef(m_dictionary, members);
}

bool KvText::isMe(const char* file) const {
    return m_dictionary && file && m_fileName == file;
}

const char* KvText::get(const char* key) const {
    // A failed table answers without logging, since its load has already logged the problem.
    if (!m_dictionary || !key) return "";
    auto* text = static_cast<KvString*>(m_dictionary->objectForKey(key));
    if (!text) {
        eng::logWarning("KvText", "no text %s in %s", key, m_fileName.c_str());
        return "";
    }
    return text->getCString();
}

} // namespace Korvane
