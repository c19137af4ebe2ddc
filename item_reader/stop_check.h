#pragma once
// Where a read asks whether its caller wants it to stop. Every place that asks goes
// through here, so a test can stop a read at each of them in turn.

#include <functional>
#include <stop_token>

namespace item_reader {

// Whether the stop was requested; the hook of this thread, if any, is called first.
bool StopRequested(const std::stop_token &stop);

// Throws ReadingCancelled when StopRequested(stop).
void ThrowIfStopRequested(const std::stop_token &stop);

// For tests: `hook` is called on this thread at each check, just before the token is asked,
// so a hook that requests the stop at its N-th call stops a read at its N-th check. An empty
// hook removes it.
void SetStopCheckHook(std::function<void()> hook);

} // namespace item_reader
