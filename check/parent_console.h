#pragma once
// Windows starts a GUI program with no console, so what the command line prints would be
// lost, and gives it standard input in text mode.

namespace check {

// On Windows, attaches to the console of the program that started this one (a cmd or
// PowerShell window) and sends standard output and error there, unless they were
// redirected to a file or a pipe. Elsewhere does nothing.
void UseParentConsole();

// On Windows, standard input gives its bytes as they are (no text mode). Elsewhere does
// nothing: it always does.
void ReadStandardInputAsBytes();

} // namespace check
