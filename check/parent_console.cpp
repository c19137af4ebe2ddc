#include "check/parent_console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace check {

namespace {

// A standard handle nobody redirected: a GUI program's start left it unset.
bool Unset(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer, or with no console at all
    if (Unset(STD_OUTPUT_HANDLE))
        std::freopen("CONOUT$", "w", stdout);
    if (Unset(STD_ERROR_HANDLE))
        std::freopen("CONOUT$", "w", stderr);
    if (Unset(STD_INPUT_HANDLE))
        std::freopen("CONIN$", "r", stdin);
    // The lines are written as UTF-8.
    SetConsoleOutputCP(CP_UTF8);
}

void ReadStandardInputAsBytes()
{
    // Text mode would turn CR LF into LF and end the input at a Ctrl+Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
}

} // namespace check

#else

namespace check {

void UseParentConsole() {}

void ReadStandardInputAsBytes() {}

} // namespace check

#endif
