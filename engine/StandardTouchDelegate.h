// A delegate that takes all unswallowed touches of an event together (touchesBegan ...).
#pragma once

#include "engine/TouchDelegate.h"

namespace eng {

class StandardTouchDelegate : public TouchDelegate {};

} // namespace eng
