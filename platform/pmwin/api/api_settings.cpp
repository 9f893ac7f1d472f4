// Platform extensions that answer questions about the window system before it starts.
#include <cstring>
#include <string>

#include "device_settings.h"
#include "device_values.h"
#include "doscalls.h"
#include "graphics_module.h"
#include "pmwin.h"
#include "sys_values.h"

using namespace vx;

extern "C" {

BOOL VxQuerySysValueRange(USHORT usDeviceKind, SHORT iSysValue, PLONG plMin, PLONG plMax) {
    if (plMin == nullptr || plMax == nullptr || (usDeviceKind != VXDEV_CELLS && usDeviceKind != VXDEV_PIXELS))
        return FALSE;
    // The screen's size sets values that are read-only anyway, and on pixels the system font,
    // whose size the largest frame and control sizes follow: PM_SCREEN's, as the window gets it.
    SysValues values;
    if (usDeviceKind == VXDEV_CELLS) {
        values.reset(cellSysValues(), 640, 480);
    } else {
        const Size screen = requestedScreenSize({640, 480});
        values.reset(rasterSysValues(LookScale(systemFontEmHeight(screen.h))), screen.w, screen.h);
    }
    if (!values.known(iSysValue) || !values.rule(iSysValue).settable) return FALSE;
    *plMin = values.rule(iSysValue).min;
    *plMax = values.rule(iSysValue).max;
    return TRUE;
}

namespace {

BOOL settingRefused(const std::string& error, PSZ pszError, USHORT cbError) {
    if (pszError != nullptr && cbError > 0) {
        size_t n = error.size() < cbError ? error.size() : cbError - 1u;
        std::memcpy(pszError, error.data(), n);
        pszError[n] = 0;
    }
    return FALSE;
}

}  // namespace

BOOL VxCheckSettings(PSZ pszError, USHORT cbError) {
    if (std::string error = deviceSettingsError(); !error.empty()) return settingRefused(error, pszError, cbError);
    // The kernel services read PM_DRIVES; they say what is wrong with it.
    if (VxCheckDrives(pszError, cbError) != NO_ERROR) return FALSE;
    if (std::string error = fontSettingError(); !error.empty()) return settingRefused(error, pszError, cbError);
    return TRUE;
}

}  // extern "C"
