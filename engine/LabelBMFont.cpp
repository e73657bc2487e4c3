/*
 * Measures and draws text with a parsed bitmap font that labels of the same file share. setFntFile
 * gets the configuration from loadFont and the page texture from the texture cache, then
 * updateLabel recomputes the size; setString takes only the last step. draw uses nothing but the
 * texture and the text, so a label without a texture keeps its measured size but records no call.
 */
#include "engine/LabelBMFont.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/FileUtils.h"
#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <sys/stat.h>

#include "engine/Utf8.h"
#include <map>

#include <algorithm>

namespace eng {

namespace {

// Parsed fonts by full path, kept while the file's size and time are unchanged: a screen that makes
// many labels of one font (the damage numbers of a battle) reads the font once.
struct CachedFont {
    long long size = -1;
    long long time = -1;
    std::shared_ptr<const BMFontConfig> config;
};

// Returns null for a file that cannot be found or parsed. A failed parse leaves the entry empty,
// so the next call tries again. When a changed file replaces an entry, labels made earlier keep
// their old configuration through the shared pointer.
std::shared_ptr<const BMFontConfig> loadFont(const std::string& full) {
    static std::map<std::string, CachedFont> cache;
    struct stat info {};
    if (stat(full.c_str(), &info) != 0) return nullptr;
    CachedFont& entry = cache[full];
    const long long size = static_cast<long long>(info.st_size);
    // Seconds and nanoseconds are joined into one count, so two writes within the same second can
    // still be told apart.
    const long long time = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    if (entry.config && entry.size == size && entry.time == time) return entry.config;
    entry = CachedFont();
    if (auto config = BMFontConfig::parseFile(full)) {
        entry.size = size;
        entry.time = time;
        entry.config = std::make_shared<const BMFontConfig>(std::move(*config));
    }
    return entry.config;
}

} // namespace

LabelBMFont* LabelBMFont::create() {
    return create("", "");
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* l = new LabelBMFont();
    return eng::finishCreate(l, l->initWithString(text, fntFile));
}

LabelBMFont::~LabelBMFont() {
    clearRef(_texture);
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    if (!NodeRGBA::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setShaderProgram(ShaderCache::instance()->programForKey(kShaderPositionTextureColor));
    _text = text;
    setFntFile(fntFile);
    // Needed when a label is initialised again with the same font: setFntFile then returns early
    // without measuring the new text.
    updateLabel();
    return true;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    // A font that failed to load leaves _config null, so setting the same name again makes another
    // attempt.
    if (fntFile == _fntFile && _config) return;
    _fntFile = fntFile;
    _config.reset();
    clearRef(_texture);
    if (!fntFile.empty()) {
        std::string full = FileUtils::instance()->fullPathForFilename(fntFile);
        if (full.empty()) {
            logError("LabelBMFont", "bitmap font: %s not found", fntFile.c_str());
        } else if (auto config = loadFont(full)) {
            _config = config;
            // The page picture lies beside the font file: "fonts/a.fnt" with page "a.png" gives
            // "fonts/a.png". Without a slash the page name stands alone.
            size_t slash = full.rfind('/');
            std::string page =
                full.substr(0, slash == std::string::npos ? 0 : slash + 1) + _config->pageFile();
            if (!_config->pageFile().empty()) setRef(_texture, TextureCache::instance()->addImage(page));
        } else {
            logWarning("LabelBMFont", "bitmap font: %s is not a readable font", fntFile.c_str());
        }
    }
    updateLabel();
}

void LabelBMFont::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    updateLabel();
}

void LabelBMFont::updateLabel() {
    _missing = 0;
    if (!_config) {
        setContentSize(Size());
        return;
    }
    long widest = 0;
    long line = 0;
    unsigned lines = 1;
    uint32_t previous = 0;
    for (char32_t c : Utf8::decode(_text)) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            previous = 0;
            ++lines;
            continue;
        }
        const BMFontChar* ch = _config->charFor(uint32_t(c));
        if (!ch) {
            ++_missing;
            previous = 0; // the neighbours of a skipped character are not a kerning pair
            continue;
        }
        line += ch->xAdvance + (previous ? _config->kerning(previous, uint32_t(c)) : 0);
        previous = uint32_t(c);
    }
    // The last line has no newline after it, so it is compared here.
    widest = std::max(widest, line);
    if (_missing)
        logWarning("LabelBMFont", "bitmap font: %u characters of the text are not in %s", _missing,
                   _fntFile.c_str());
    // Font measures are in pixels and the content size in points. A widest line of 120, line
    // height 32, two lines and a scale of 2 give 60 by 32. Empty text still counts as one line
    // high.
    float scale = Director::instance()->getContentScaleFactor();
    setContentSize(Size(float(widest) / scale, float(_config->lineHeight()) * float(lines) / scale));
}

void LabelBMFont::draw() {
    if (!_texture || _text.empty()) return;
    DrawRecorder& recorder = DrawRecorder::instance();
    DrawCall call = recorder.makeCall(this);
    call.textureId = _texture->getName();
    call.blend = _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                   : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    if (GLProgram* program = getShaderProgram()) call.programKey = program->getKeyForRecord();
    recorder.record(call);
}

} // namespace eng
