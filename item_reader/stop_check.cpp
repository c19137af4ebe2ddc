/*
 * Routes every stop check through StopRequested, which runs this thread's test hook before asking
 * the token; ThrowIfStopRequested turns a requested stop into ReadingCancelled.
 */
#include "item_reader/stop_check.h"

#include "item_reader/yaml_stop.h"

namespace item_reader {

namespace {

thread_local std::function<void()> t_hook;

} // namespace

bool StopRequested(const std::stop_token &stop)
{
    if (t_hook)
        t_hook();
    return stop.stop_requested();
}

void ThrowIfStopRequested(const std::stop_token &stop)
{
    if (StopRequested(stop))
        throw ReadingCancelled{};
}

void SetStopCheckHook(std::function<void()> hook)
{
    t_hook = std::move(hook);
}

} // namespace item_reader
