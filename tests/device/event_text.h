#pragma once
// InputEvents as short lines, so that tests compare them as text and failures read well.
#include <string>

#include "input_event.h"

namespace vx::test {

// "KeyDown F3 0 shift", "MouseDown Left 4,2", "Wheel -1 4,2", "Resize 50x15", "Hangup"...
std::string eventText(const InputEvent& e);

}  // namespace vx::test
