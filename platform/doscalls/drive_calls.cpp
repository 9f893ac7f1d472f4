// The C interface to drives and current directories.
#include <cstdlib>
#include <cstring>
#include <string>

#include "doscalls.h"
#include "drive_map.h"
#include "kernel_services.h"

extern "C" {

USHORT DosSelectDisk(USHORT usDriveNumber) { return vx::kernel().selectDisk(usDriveNumber); }

USHORT DosQCurDisk(PUSHORT pusDriveNumber, PULONG pulLogicalDrives) {
    // Both pointers are checked before either is written, so a refused call changes neither value.
    if (pusDriveNumber == nullptr || pulLogicalDrives == nullptr) return ERROR_INVALID_PARAMETER;
    *pusDriveNumber = vx::kernel().currentDisk();
    *pulLogicalDrives = vx::kernel().logicalDrives();
    return NO_ERROR;
}

USHORT DosChDir(PCSZ pszDirPath, ULONG ulReserved) {
    if (pszDirPath == nullptr || ulReserved != 0) return ERROR_INVALID_PARAMETER;
    return vx::kernel().changeDir(pszDirPath);
}

USHORT DosQCurDir(USHORT usDriveNumber, PBYTE pszPathBuf, PUSHORT pcbPathBuf) {
    if (pszPathBuf == nullptr || pcbPathBuf == nullptr) return ERROR_INVALID_PARAMETER;
    std::string path;
    // A nonzero code from the kernel goes straight back, with the caller's buffer and length
    // untouched.
    if (USHORT rc = vx::kernel().currentDir(usDriveNumber, path)) return rc;
    // The count includes the closing zero: "DATA\SUB" has 8 characters and needs 9 bytes. A buffer
    // of exactly that size is enough.
    if (path.size() + 1 > *pcbPathBuf) {
        // Too small: say how much is needed, and leave an empty text rather than a torn one.
        if (*pcbPathBuf > 0) pszPathBuf[0] = 0;
        *pcbPathBuf = static_cast<USHORT>(path.size() + 1);
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memcpy(pszPathBuf, path.c_str(), path.size() + 1);
    return NO_ERROR;
}

USHORT VxCheckDrives(PSZ pszError, USHORT cbError) {
    const char* drives = std::getenv("PM_DRIVES");
    // An unset PM_DRIVES is checked as an empty text, which has no entries and so no error.
    const std::string error = vx::driveMapError(drives ? drives : "");
    if (error.empty()) return NO_ERROR;
    if (pszError != nullptr && cbError > 0) {
        // One byte is kept for the closing zero, so a long message is cut: with cbError 10, nine
        // characters are copied. When size and cbError are equal, the last character goes.
        size_t n = error.size() < cbError ? error.size() : cbError - 1u;
        std::memcpy(pszError, error.data(), n);
        pszError[n] = 0;
    }
    return ERROR_INVALID_DRIVE;
}

}  // extern "C"
