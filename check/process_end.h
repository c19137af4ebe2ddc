#pragma once
// The end of a process that printed all it had to say.

namespace check {

// Ends the process with `exitCode` once the C library's streams are flushed, skipping the
// frees and destructors of a normal return: the system takes the whole heap back at once,
// where freeing the reading of a 10 MB file item by item takes some 40 ms. A build with
// the leak checker runs its check first, so a leak still shows. A flush that fails turns
// a success into `failedCode`.
[[noreturn]] void EndProcess(int exitCode, int failedCode);

} // namespace check
