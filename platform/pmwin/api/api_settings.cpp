// Platform extensions that answer questions about the window system before it starts.
#include <cstdlib>
#include <cstring>
#include <string>

#include "device_settings.h"
#include "device_values.h"
#include "drive_map.h"
#include "font_setting.h"
#include "pmwin.h"
#include "sys_values.h"

using namespace vx;

extern "C" {

BOOL VxQuerySysValueRange(USHORT usDeviceKind, SHORT iSysValue, PLONG plMin, PLONG plMax) {
    if (plMin == nullptr || plMax == nullptr || (usDeviceKind != VXDEV_CELLS && usDeviceKind != VXDEV_PIXELS))
        return FALSE;
    // The screen's size only sets values that are read-only anyway.
    SysValues values;
    values.reset(usDeviceKind == VXDEV_CELLS ? cellSysValues() : rasterSysValues(), 640, 480);
    if (!values.known(iSysValue) || !values.rule(iSysValue).settable) return FALSE;
    *plMin = values.rule(iSysValue).min;
    *plMax = values.rule(iSysValue).max;
    return TRUE;
}

BOOL VxCheckSettings(PSZ pszError, USHORT cbError) {
    std::string error = deviceSettingsError();
    if (error.empty()) {
        const char* drives = std::getenv("PM_DRIVES");
        error = driveMapError(drives ? drives : "");
    }
    if (error.empty()) error = fontSettingError();
    if (error.empty()) return TRUE;
    if (pszError != nullptr && cbError > 0) {
        size_t n = error.size() < cbError ? error.size() : cbError - 1u;
        std::memcpy(pszError, error.data(), n);
        pszError[n] = 0;
    }
    return FALSE;
}

}  // extern "C"
