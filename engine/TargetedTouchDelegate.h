// A delegate that takes touches one by one (touchBegan ... touchCancelled).
#pragma once

#include "engine/TouchDelegate.h"

namespace eng {

class TargetedTouchDelegate : public TouchDelegate {};

} // namespace eng
