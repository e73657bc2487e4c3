/*
 * Gives a sprite a shader program of its own. initWithTexture builds, links and keeps the program,
 * and draw passes it the built-in uniforms before the draw is recorded.
 */
#include "ui/RzGrayScaleSprite.h"

#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"

namespace Korvane {

namespace {

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha is
// fixed at 1, so transparent parts of the picture are drawn opaque.
const char* const kGreyScaleFrag = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, 1.0);
}
)";

} // namespace

RzGrayScaleSprite* RzGrayScaleSprite::create(const char* path) {
    if (!path) return nullptr;
    auto* sprite = new RzGrayScaleSprite();
    return eng::finishCreate(sprite, sprite->initWithFile(path));
}

RzGrayScaleSprite::~RzGrayScaleSprite() {
    eng::clearRef(m_greyProgram);
}

bool RzGrayScaleSprite::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect) {
    if (!eng::Sprite::initWithTexture(texture, rect)) return false;
    eng::GLProgram* program = eng::GLProgram::create(eng::kPositionTextureColorVert, kGreyScaleFrag);
    if (!program) return false;
    // OpenGL applies attribute locations at link time, so they are bound before link; uniforms can
    // be looked up only afterwards.
    program->addAttribute(eng::kAttributeNamePosition, eng::kVertexAttribPosition);
    program->addAttribute(eng::kAttributeNameColor, eng::kVertexAttribColor);
    program->addAttribute(eng::kAttributeNameTexCoord, eng::kVertexAttribTexCoords);
    program->link();
    program->updateUniforms();
    program->setFragmentReference(&eng::GLProgram::greyScale);
    // The sprite's own reference, given back in the destructor.
    eng::setRef(m_greyProgram, program);
    setShaderProgram(program);
    return true;
}

void RzGrayScaleSprite::draw() {
    if (!getTexture()) return;
    if (eng::GLProgram* program = getShaderProgram()) program->setUniformsForBuiltins();
    recordDraw();
}

} // namespace Korvane
