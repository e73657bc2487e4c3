// One loaded text table: the members of one JSON text file, kept as engine strings. A table whose
// file could not be read holds no dictionary, and every key of it reads as an empty text.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Ref.h"

#include <string>

namespace Korvane {

class KvText : public eng::Ref {
public:
    static KvText* create();
    ~KvText() override;

    // Drops any previous members, then reads and parses the file found through the file search.
    void loadTextFile(const char* file);
    // True when the table holds members and was loaded from that file.
    bool isMe(const char* file) const;
    bool hasDictionary() const { return m_dictionary != nullptr; }
    const std::string& fileName() const { return m_fileName; }
    // The text under key, or an empty text; points into this table.
    const char* get(const char* key) const;

private:
    KvText() = default;

    eng::Dictionary* m_dictionary = nullptr;
    std::string m_fileName;
};

} // namespace Korvane
