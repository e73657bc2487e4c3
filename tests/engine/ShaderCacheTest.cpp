/*
 * Exercises shader programs from the shared cache and one built from source by hand. The cache
 * part looks up built-in programs by key and checks that they are linked, while the other part
 * goes through the sequence of create, bind attributes, link and update uniforms. Colour results
 * are computed on the CPU through shade, so expected values can be worked out without drawing.
 */
#include "engine/ShaderCache.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
const char* kGreyFrag = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    vec4 c = texture2D(u_texture, v_texCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, 1.0);
}
)";
} // namespace

TEST(ShaderCache, BuiltInProgramsAreLinkedUnderTheirKeys) {
    // Discards any instance left by earlier tests, so the lookups below run against newly built
    // programs.
    ShaderCache::destroyInstance();
    ShaderCache* cache = ShaderCache::instance();
    for (const char* key : {kShaderPositionTextureColor, kShaderPositionColor, kShaderPositionTextureUColor,
                            kShaderPositionTextureA8Color, kShaderPositionUColor, kShaderPositionTexture,
                            kShaderPositionTextureColorAlphaTest}) {
        GLProgram* p = cache->programForKey(key);
        ASSERT_NE(nullptr, p) << key;
        EXPECT_TRUE(p->isLinked()) << key;
        EXPECT_EQ(key, p->getKey());
    }
    EXPECT_EQ(nullptr, cache->programForKey("ShaderNone"));
    GLProgram* ptc = cache->programForKey("ShaderPositionTextureColor");
    EXPECT_EQ(1, ptc->getAttribLocation("a_color"));
    EXPECT_GE(ptc->getUniformLocationForName("CC_Texture0"), 0);
    EXPECT_EQ(-1, ptc->getUniformLocationForName("u_missing"));
    // The two colours multiply channel by channel: 1 * 0.5, 0.5 * 0.5, 0.25 * 0.5 and 1 * 0.5.
    Color4F shaded = ptc->shade(Color4F(1, 0.5f, 0.25f, 1), Color4F(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color4F(0.5f, 0.25f, 0.125f, 0.5f), shaded);
    ShaderCache::destroyInstance();
}

TEST(ShaderCache, GreyScaleProgramOfItsOwn) {
    GLProgram* p = GLProgram::create(kPositionTextureColorVert, kGreyFrag);
    ASSERT_NE(nullptr, p);
    p->retain();
    // Attribute slots have to be bound before linking, because a binding takes effect only at the
    // next link.
    p->addAttribute(kAttributeNamePosition, kVertexAttribPosition);
    p->addAttribute(kAttributeNameColor, kVertexAttribColor);
    p->addAttribute(kAttributeNameTexCoord, kVertexAttribTexCoords);
    EXPECT_EQ(-1, p->getUniformLocationForName("u_texture")); // not linked yet
    ASSERT_TRUE(p->link());
    p->updateUniforms();
    EXPECT_TRUE(p->areUniformsUpdated());
    EXPECT_EQ(2, p->getAttribLocation("a_texCoord"));
    int loc = p->getUniformLocationForName("u_texture");
    ASSERT_GE(loc, 0);
    p->setUniformLocationWith1i(loc, 0);
    EXPECT_EQ(std::vector<float>{0}, p->uniformValues(loc));
    EXPECT_NE(std::string::npos, p->getFragmentSource().find("0.299"));

    // Gives shade a C++ counterpart of the fragment source, so the two must be kept in step.
    p->setFragmentReference(GLProgram::greyScale);
    // Grey comes from the first colour alone, 0.299 + 0.587 * 0.5 = 0.5925; the second colour has
    // no influence, and alpha is forced to 1.
    Color4F grey = p->shade(Color4F(1, 0.5f, 0, 0), Color4F(1, 0, 0, 0.2f));
    EXPECT_NEAR(0.299f + 0.587f * 0.5f, grey.r, 1e-6);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.r, grey.b);
    EXPECT_EQ(1.0f, grey.a); // a transparent texel of a premultiplied picture comes out black, opaque
    EXPECT_EQ(Color4F(0, 0, 0, 1), p->shade(Color4F(0, 0, 0, 0), Color4F(1, 1, 1, 1)));

    EXPECT_EQ(nullptr, GLProgram::create(kPositionTextureColorVert, ""));
    // An empty source is refused at creation, but this one, a declaration without a main function,
    // is accepted and fails only at the link.
    GLProgram* broken = GLProgram::create("attribute vec4 a_position;", kGreyFrag);
    ASSERT_NE(nullptr, broken);
    EXPECT_FALSE(broken->link());
    p->release();
    // Both programs were autoreleased; no frame runs here to free them.
    AutoreleasePool::instance().drain();
}
