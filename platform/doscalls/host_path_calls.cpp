// The C interface to host paths named from outside the program, and to DOS text shown there.
#include <cstring>
#include <string>

#include "dos_names.h"
#include "doscalls.h"
#include "kernel_services.h"

extern "C" {

// The count covers the closing zero: C:\A.TXT has 8 characters and needs 9. With *pcbDosPath at 8
// the call fails, stores 9 there and leaves an empty string; on success the count is not changed.
USHORT VxQueryDosPath(PCSZ pszHostPath, PBYTE pszDosPath, PUSHORT pcbDosPath) {
    if (pszHostPath == nullptr || pszDosPath == nullptr || pcbDosPath == nullptr) return ERROR_INVALID_PARAMETER;
    std::string dos;
    if (USHORT rc = vx::kernel().dosPathOf(pszHostPath, dos)) return rc;
    if (dos.size() + 1 > *pcbDosPath) {
        // A buffer of no bytes has no room even for the zero.
        if (*pcbDosPath > 0) pszDosPath[0] = 0;
        *pcbDosPath = static_cast<USHORT>(dos.size() + 1 > 0xFFFF ? 0xFFFF : dos.size() + 1);
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memcpy(pszDosPath, dos.c_str(), dos.size() + 1);
    return NO_ERROR;
}

// Sizes count UTF-8 bytes, not characters: the single CP850 byte 0x81 (ü) becomes two bytes, so
// *pcbHost must be at least 3.
USHORT VxQueryHostText(PCSZ pszDos, PBYTE pszHost, PUSHORT pcbHost) {
    if (pszDos == nullptr || pszHost == nullptr || pcbHost == nullptr) return ERROR_INVALID_PARAMETER;
    std::string host = vx::cp850ToUtf8(pszDos);
    if (host.size() + 1 > *pcbHost) {
        if (*pcbHost > 0) pszHost[0] = 0;
        *pcbHost = static_cast<USHORT>(host.size() + 1 > 0xFFFF ? 0xFFFF : host.size() + 1);
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memcpy(pszHost, host.c_str(), host.size() + 1);
    return NO_ERROR;
}

}  // extern "C"
