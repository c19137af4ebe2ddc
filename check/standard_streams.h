#pragma once
// Standard input, output and error as a script may hand them over: closed (`<&-`), or a
// pipe whose reader has gone (`| head -1`). Either must end in a message and exit code 2,
// never in a silent success or a silent death.

namespace check {

// Call first in main() on the way without a window, before any file is opened. On Unix, a
// closed standard input, output or error is given /dev/null opened the other way round
// (input for writing, output and error for reading): using it fails as it would have, and
// no file opened later takes its number to be read or written in its place. Writing to a
// pipe nobody reads then fails with EPIPE instead of ending the program (SIGPIPE), so the
// failure can be reported. Elsewhere does nothing: Windows has neither.
void GuardStandardStreams();

} // namespace check
