#include "frame/KvTextManage.h"

#include "frame/KvRCHelper.h"

#include "engine/Log.h"
#include "engine/ResetHooks.h"

namespace Korvane {

const char* const KvTextManage::COMMON_TABLE = "common_CN.json";

KvTextManage* KvTextManage::instance() {
    static KvTextManage* manage = new KvTextManage();
    return manage;
}

KvTextManage::KvTextManage() : m_tables(new eng::Array()) {
    // Each test starts on its own files: no table read from another test's is kept.
    eng::ResetHooks::add([this] { m_tables->removeAllObjects(); });
}

KvText* KvTextManage::TextWithFile(const char* file) {
    const std::string name = file ? file : "";
    for (eng::Ref* item : *m_tables) {
        auto* table = static_cast<KvText*>(item);
        // A table that failed before stays failed: a screen asks for its texts every frame, and
        // the file can only appear when the resource update unpacks (onFilesChanged).
        if (table->fileName() == name) return table;
    }
    KvText* table = KvText::create();
    table->loadTextFile(file);
    m_tables->addObject(table);
    return table;
}

const char* KvTextManage::get(const char* file, const char* key) {
    return TextWithFile(file)->get(key);
}

const char* KvTextManage::getLinked(const char* link, const char* key) {
    const char* file = get(COMMON_TABLE, link);
    if (!*file) {
        eng::logWarning("KvTextManage", "%s names no text table", link ? link : "(null)");
        return "";
    }
    if (!KvRCHelper::isSafeResourceName(file)) return "";
    return get(file, key);
}

void KvTextManage::destroy(const char* file) {
    const std::string name = file ? file : "";
    for (std::size_t i = 0; i < m_tables->count(); ++i) {
        auto* table = static_cast<KvText*>(m_tables->objectAtIndex(i));
        if (table->fileName() == name) {
            m_tables->removeObjectAtIndex(i);
            return;
        }
    }
}

void KvTextManage::onFilesChanged() {
    for (std::size_t i = m_tables->count(); i-- > 0;) {
        auto* table = static_cast<KvText*>(m_tables->objectAtIndex(i));
        if (!table->hasDictionary()) m_tables->removeObjectAtIndex(i);
    }
}

const char* commonText(const char* key) {
    return KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, key);
}

const char* loginText(const char* key) {
    return KvTextManage::instance()->get("login_CN.json", key);
}

} // namespace Korvane
