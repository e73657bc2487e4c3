// Horizontal and vertical placement of text lines inside a label's dimensions.
#pragma once

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

} // namespace eng
