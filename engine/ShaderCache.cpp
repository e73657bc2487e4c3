/*
 * Builds the default GL programs from shader source and hands them out by string key. instance
 * makes the cache on demand and fills it through loadDefaultShaders, which sends each vertex and
 * fragment pair through makeProgram and stores the result with addProgram. The map owns one
 * reference per entry, given back on replacement or when the cache is destroyed.
 */
#include "engine/ShaderCache.h"

namespace eng {

namespace {

ShaderCache* s_shaderCache = nullptr;

const char* const kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

// Serves kPositionUColorVert as well, which fills the same varying from a uniform.
const char* const kPositionColorFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

const char* const kPositionTextureVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureFrag = R"(
precision lowp float;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

const char* const kPositionTextureUColorFrag = R"(
precision lowp float;
uniform vec4 u_color;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color;
}
)";

// The test uses the texel's alpha before the vertex colour is applied: with CC_alpha_value 0.5, a
// texel of 0.5 is discarded and one of 0.6 stays, however faint the vertex alpha makes it.
const char* const kPositionTextureColorAlphaTestFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float CC_alpha_value;
void main()
{
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value)
        discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

// Only alpha is read from the texture. An alpha-only texture samples with rgb 0, so multiplying
// whole colours as the other shaders do would give black.
const char* const kPositionTextureA8ColorFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

const char* const kPositionUColorVert = R"(
attribute vec4 a_position;
uniform mat4 CC_MVPMatrix;
uniform vec4 u_color;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = u_color;
}
)";

// The caller gets the reference from new and has to release it. color and texCoord must match the
// attributes the vertex shader declares.
GLProgram* makeProgram(const char* vert, const char* frag, bool color, bool texCoord) {
    auto* p = new GLProgram();
    p->initWithVertexShaderByteArray(vert, frag);
    p->addAttribute(kAttributeNamePosition, kVertexAttribPosition);
    if (color) p->addAttribute(kAttributeNameColor, kVertexAttribColor);
    if (texCoord) p->addAttribute(kAttributeNameTexCoord, kVertexAttribTexCoords);
    // Attributes are added before this because GL applies their bindings only when linking;
    // uniforms follow because their locations exist only in a linked program.
    p->link();
    p->updateUniforms();
    return p;
}

} // namespace

ShaderCache* ShaderCache::instance() {
    if (!s_shaderCache) {
        // Set before loading, so a call to instance during loading would find this object instead
        // of making another.
        s_shaderCache = new ShaderCache();
        s_shaderCache->loadDefaultShaders();
    }
    return s_shaderCache;
}

void ShaderCache::destroyInstance() {
    delete s_shaderCache;
    s_shaderCache = nullptr;
}

ShaderCache::~ShaderCache() {
    for (auto& p : _programs)
        p.second->release();
}

// The pointer is borrowed: retain it to keep it past a replacement or destroyInstance.
GLProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = _programs.find(key);
    return it == _programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retained before the old entry is released: if the same program is added again under its key,
    // the reverse order could free it.
    program->retain();
    auto it = _programs.find(key);
    if (it != _programs.end()) {
        it->second->release();
        it->second = program;
    } else {
        _programs[key] = program;
    }
    program->setKey(key);
}

// A second call builds new programs and replaces the entries.
void ShaderCache::loadDefaultShaders() {
    struct Builtin {
        const char* key;
        const char* vert;
        const char* frag;
        bool color, texCoord;
    } builtins[] = {
        {kShaderPositionTextureColor, kPositionTextureColorVert, kPositionTextureColorFrag, true, true},
        {kShaderPositionTextureColorAlphaTest, kPositionTextureColorVert, kPositionTextureColorAlphaTestFrag,
         true, true},
        {kShaderPositionColor, kPositionColorVert, kPositionColorFrag, true, false},
        {kShaderPositionTexture, kPositionTextureVert, kPositionTextureFrag, false, true},
        {kShaderPositionTextureUColor, kPositionTextureVert, kPositionTextureUColorFrag, false, true},
        {kShaderPositionTextureA8Color, kPositionTextureColorVert, kPositionTextureA8ColorFrag, true, true},
        {kShaderPositionUColor, kPositionUColorVert, kPositionColorFrag, false, false},
    };
    for (const Builtin& b : builtins) {
        GLProgram* p = makeProgram(b.vert, b.frag, b.color, b.texCoord);
        if (b.key == kShaderPositionTextureA8Color) {
            // The fragment shader's formula on the CPU: texel alpha 0.5 and colour alpha 0.8 give
            // 0.4, with the colour's rgb kept. Change both together.
            p->setFragmentReference(
                [](const Color4F& texel, const Color4F& c) { return Color4F(c.r, c.g, c.b, c.a * texel.a); });
        }
        addProgram(p, b.key);
        // The map holds its own reference now, so the one from new is given back.
        p->release();
    }
}

} // namespace eng
