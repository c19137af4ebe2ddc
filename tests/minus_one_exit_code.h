#pragma once

#include <QtGlobal>

namespace test {

// exit(-1) as the parent process reads it: its low byte on Unix, all 32 bits on Windows.
#ifdef Q_OS_WIN
inline constexpr int kMinusOneExitCode = -1;
#else
inline constexpr int kMinusOneExitCode = 255;
#endif

} // namespace test
