#pragma once

// What a test reads of a program it started, the same on Linux and Windows.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace test {

// exit(-1) as the parent process reads it: its low byte on Unix, all 32 bits on Windows.
#ifdef Q_OS_WIN
inline constexpr int kMinusOneExitCode = -1;
#else
inline constexpr int kMinusOneExitCode = 255;
#endif

// A program's UTF-8 output with LF line ends: the C library's text output on Windows
// writes them as CR LF.
inline QString OutputText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).remove(u'\r');
}

} // namespace test
