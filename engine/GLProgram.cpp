/*
 * Models a shader program on the CPU: it keeps the sources, finds the uniforms by scanning their
 * text, and records the values set, without calling OpenGL. Initialisation stores the sources,
 * link() then checks them and numbers the uniforms, and only after that do uniform lookups return
 * locations. Values are stored by location and can be read back. shade() gives the colour result
 * for one texel, either through a reference function or by plain multiplication.
 */
#include "engine/GLProgram.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <cctype>
#include <set>

namespace eng {

const char* const kShaderPositionTextureColor = "ShaderPositionTextureColor";
const char* const kShaderPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
const char* const kShaderPositionColor = "ShaderPositionColor";
const char* const kShaderPositionTexture = "ShaderPositionTexture";
const char* const kShaderPositionTextureUColor = "ShaderPositionTexture_uColor";
const char* const kShaderPositionTextureA8Color = "ShaderPositionTextureA8Color";
const char* const kShaderPositionUColor = "ShaderPosition_uColor";

const char* const kAttributeNamePosition = "a_position";
const char* const kAttributeNameColor = "a_color";
const char* const kAttributeNameTexCoord = "a_texCoord";

// Only the position is transformed; colour and texture coordinates pass through for interpolation.
const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplies texel and colour component by component, which is also what shade() does when no
// reference function is set.
const char* const kPositionTextureColorFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

namespace {

// Shared by all programs and only counted up, so an id is not reused after its program is gone; 0
// is not given out at the start.
unsigned s_nextProgramId = 1;

// The identifiers and single punctuation characters of a shader source, comments left out.
std::vector<std::string> tokensOf(const std::string& src) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < src.size()) {
        unsigned char c = static_cast<unsigned char>(src[i]);
        // Comments are tested before other characters, so a commented-out uniform is not
        // registered. An unterminated comment swallows the rest of the source.
        if (src.compare(i, 2, "//") == 0) {
            size_t end = src.find('\n', i);
            i = end == std::string::npos ? src.size() : end;
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 2;
        } else if (std::isalnum(c) || c == '_') {
            size_t start = i;
            // Digits count as word characters, so "vec4" is one token, while "2.0" gives "2", "."
            // and "0".
            while (i < src.size() && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_'))
                ++i;
            out.push_back(src.substr(start, i - start));
        } else {
            if (!std::isspace(c)) out.push_back(std::string(1, char(c)));
            ++i;
        }
    }
    return out;
}

// Compares tokens, so spacing and line breaks between "void", "main" and "(" do not matter.
bool hasMain(const std::vector<std::string>& t) {
    for (size_t i = 0; i + 2 < t.size(); ++i)
        if (t[i] == "void" && t[i + 1] == "main" && t[i + 2] == "(") return true;
    return false;
}

} // namespace

GLProgram* GLProgram::create(const char* vertexSource, const char* fragmentSource) {
    auto* p = new GLProgram();
    return eng::finishCreate(p, p->initWithVertexShaderByteArray(vertexSource, fragmentSource));
}

GLProgram::GLProgram() : _id(s_nextProgramId++) {}

bool GLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    // Null is tested before the first character is read; create() returns null when this fails.
    if (!vertexSource || !*vertexSource || !fragmentSource || !*fragmentSource) {
        logWarning("GLProgram", "shader: a program needs both a vertex and a fragment source");
        return false;
    }
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    // New sources invalidate the earlier link, so link() must run again before locations can be
    // looked up.
    _linked = false;
    _uniformsUpdated = false;
    return true;
}

void GLProgram::addAttribute(const char* name, unsigned index) {
    _attributes[name] = index;
}

bool GLProgram::link() {
    std::vector<std::string> vert = tokensOf(_vertexSource);
    std::vector<std::string> frag = tokensOf(_fragmentSource);
    if (!hasMain(vert) || !hasMain(frag)) {
        logWarning("GLProgram", "shader: program %u has a source without main()", _id);
        // The old uniform table stays, but lookups return -1 while the program is unlinked.
        _linked = false;
        return false;
    }
    _uniforms.clear();
    // Locations restart at 0 on each link, vertex source first. For the position-texture-colour
    // pair above, CC_MVPMatrix gets 0 and CC_Texture0 gets 1.
    int next = 0;
    for (const auto* tokens : {&vert, &frag}) {
        const auto& t = *tokens;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] != "uniform") continue;
            size_t type = i + 1;
            // An optional precision word stands before the type: in "uniform lowp vec4 tint" it is
            // skipped, so that "tint", not "vec4", is taken as the name.
            if (type < t.size() && (t[type] == "lowp" || t[type] == "mediump" || t[type] == "highp")) ++type;
            size_t name = type + 1;
            // A uniform declared in both sources keeps its first location, and the counter moves
            // only for new names. The bounds checks cover a source that ends in the middle of a
            // declaration.
            if (name < t.size() && !_uniforms.count(t[name])) _uniforms[t[name]] = next++;
        }
    }
    _linked = true;
    return true;
}

void GLProgram::updateUniforms() {
    // Has an effect only after a successful link(); before that the flag stays false.
    _uniformsUpdated = _linked;
}

void GLProgram::use() {
    ++_useCount;
}

void GLProgram::setUniformsForBuiltins() {}

int GLProgram::getAttribLocation(const std::string& name) const {
    auto it = _attributes.find(name);
    // -1 means not found, as in OpenGL.
    return it == _attributes.end() ? -1 : int(it->second);
}

int GLProgram::getUniformLocationForName(const std::string& name) const {
    if (!_linked) return -1;
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? -1 : it->second;
}

void GLProgram::setUniformLocationWith1i(int location, int value) {
    // A location of -1 is ignored, as OpenGL does, so callers can pass on a failed lookup
    // unchecked. The integer is kept as a float, in the same table as the other values.
    if (location >= 0) _uniformValues[location] = {float(value)};
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    if (location >= 0) _uniformValues[location] = {value};
}

void GLProgram::setUniformLocationWith4f(int location, float a, float b, float c, float d) {
    if (location >= 0) _uniformValues[location] = {a, b, c, d};
}

std::vector<float> GLProgram::uniformValues(int location) const {
    auto it = _uniformValues.find(location);
    // An empty result means nothing was set at this location.
    return it == _uniformValues.end() ? std::vector<float>() : it->second;
}

Color4F GLProgram::shade(const Color4F& texel, const Color4F& vertexColor) const {
    if (_reference) return _reference(texel, vertexColor);
    return Color4F(texel.r * vertexColor.r, texel.g * vertexColor.g, texel.b * vertexColor.b,
                   texel.a * vertexColor.a);
}

// The weights sum to 1, so white stays 1 and pure red becomes 0.299. The vertex colour is ignored
// and the result is opaque whatever the texel's alpha. The parameters match the way shade() calls
// its reference function.
Color4F GLProgram::greyScale(const Color4F& texel, const Color4F&) {
    float grey = 0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b;
    return Color4F(grey, grey, grey, 1.0f);
}

void GLProgram::setKey(const std::string& key) {
    _key = key;
    // Keys are few (the built-in programs and those added by name) and kept for the whole run, so a
    // draw record can point at them however long it is kept.
    static std::set<std::string> keys;
    // insert() returns the stored element whether or not the key is new, so programs with equal
    // keys share one string. std::set never moves its elements, which keeps earlier views valid as
    // keys are added; viewing _key instead would dangle once it changed or the program was
    // destroyed.
    _recordKey = key.empty() ? std::string_view() : std::string_view(*keys.insert(key).first);
}

} // namespace eng
