// The stand-in of a GL shader program: keeps its vertex and fragment sources as text, the attribute
// bindings, the uniforms the sources declare and the values set on them, and whether it linked.
// Nothing is compiled; an optional CPU reference of the fragment stage lets tests check what a
// program would output for a texel. Programs in the shader cache live for the run. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Keys of the shader cache's built-in programs.
extern const char* const kShaderPositionTextureColor;
extern const char* const kShaderPositionTextureColorAlphaTest;
extern const char* const kShaderPositionColor;
extern const char* const kShaderPositionTexture;
extern const char* const kShaderPositionTextureUColor;
extern const char* const kShaderPositionTextureA8Color;
extern const char* const kShaderPositionUColor;

// Attribute names and the indices the engine binds them to.
extern const char* const kAttributeNamePosition; // "a_position"
extern const char* const kAttributeNameColor;    // "a_color"
extern const char* const kAttributeNameTexCoord; // "a_texCoord"
constexpr unsigned kVertexAttribPosition = 0;
constexpr unsigned kVertexAttribColor = 1;
constexpr unsigned kVertexAttribTexCoords = 2;

// Sources of the standard position-texture-colour program.
extern const char* const kPositionTextureColorVert;
extern const char* const kPositionTextureColorFrag;

class GLProgram : public Ref {
public:
    // The colour the fragment stage writes for a texel and the interpolated vertex colour.
    using FragmentReference = std::function<Color4F(const Color4F& texel, const Color4F& vertexColor)>;

    static GLProgram* create(const char* vertexSource, const char* fragmentSource);
    GLProgram();

    // False when either source is missing or empty.
    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    void addAttribute(const char* name, unsigned index);
    // Succeeds when both sources have a main function; reads the uniforms they declare.
    bool link();
    void updateUniforms();
    void use();
    void setUniformsForBuiltins();

    unsigned getProgram() const { return _id; }
    bool isLinked() const { return _linked; }
    bool areUniformsUpdated() const { return _uniformsUpdated; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // -1 when the name was never bound.
    int getAttribLocation(const std::string& name) const;
    // -1 when the sources declare no such uniform or the program is not linked.
    int getUniformLocationForName(const std::string& name) const;
    void setUniformLocationWith1i(int location, int value);
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith4f(int location, float a, float b, float c, float d);
    // The last values set at that location; empty when none.
    std::vector<float> uniformValues(int location) const;
    unsigned useCount() const { return _useCount; }

    // The key under which the shader cache holds the program; empty for a program of its own.
    const std::string& getKey() const { return _key; }
    void setKey(const std::string& key);
    // The key as a text that outlives the program: what a draw record keeps, without a copy per draw.
    std::string_view getKeyForRecord() const { return _recordKey; }

    void setFragmentReference(FragmentReference reference) { _reference = std::move(reference); }
    // Without a reference the standard one applies: texel times vertex colour.
    Color4F shade(const Color4F& texel, const Color4F& vertexColor) const;

    // 0.299 R + 0.587 G + 0.114 B in every channel and an opaque alpha, whatever the vertex colour.
    static Color4F greyScale(const Color4F& texel, const Color4F& vertexColor);

private:
    unsigned _id = 0;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::map<std::string, unsigned> _attributes;
    std::map<std::string, int> _uniforms;
    std::map<int, std::vector<float>> _uniformValues;
    bool _linked = false;
    bool _uniformsUpdated = false;
    unsigned _useCount = 0;
    std::string _key;
    std::string_view _recordKey;
    FragmentReference _reference;
};

} // namespace eng
