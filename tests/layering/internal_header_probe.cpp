// Compiled with the program's settings, this must fail: the program sees platform/include only.
#include "desktop.h"
