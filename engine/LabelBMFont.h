// A text label in a bitmap font read from its ".fnt" file (found through the file search). Its
// content size is measured from the font: per line the sum of advances and kerning, the widest
// line wide, line height times the number of lines high, in points. A font file that is missing
// or malformed gives an empty label of size zero and a log line; characters the font lacks are
// skipped. Draws one call with the font's page texture. Main thread only.
#pragma once

#include "engine/BMFontConfig.h"
#include "engine/NodeRGBA.h"

#include <memory>
#include <string>

namespace eng {

class Texture2D;

class LabelBMFont : public NodeRGBA {
public:
    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);

    LabelBMFont() = default;
    ~LabelBMFont() override;
    bool initWithString(const std::string& text, const std::string& fntFile);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return _fntFile; }
    // Null when the font could not be read.
    const BMFontConfig* getConfiguration() const { return _config.get(); }
    Texture2D* getTexture() const { return _texture; }
    // Characters of the text that the font has no picture for.
    unsigned getMissingCharacterCount() const { return _missing; }

    void draw() override;

private:
    void updateLabel();

    std::string _text;
    std::string _fntFile;
    std::shared_ptr<const BMFontConfig> _config;
    Texture2D* _texture = nullptr;
    unsigned _missing = 0;
};

} // namespace eng
