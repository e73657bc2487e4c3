// The shared cache of shader programs by key. The built-in programs are made on first use and live
// for the run; programs added under a key are retained until the cache is purged. Main thread only.
#pragma once

#include "engine/GLProgram.h"

#include <map>
#include <string>

namespace eng {

class ShaderCache {
public:
    static ShaderCache* instance();
    // Drops every program, built-in ones included; the next use makes the built-ins again.
    static void destroyInstance();

    // Null when no program has that key.
    GLProgram* programForKey(const std::string& key) const;
    // Replaces a program under the same key. The program learns its key.
    void addProgram(GLProgram* program, const std::string& key);
    void loadDefaultShaders();

private:
    ShaderCache() = default;
    ~ShaderCache();

    std::map<std::string, GLProgram*> _programs;
};

} // namespace eng
