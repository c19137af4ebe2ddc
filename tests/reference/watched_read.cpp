/*
 * Runs ReadItems on a detached thread and waits up to a deadline for its result; WatchedRead turns
 * a missed deadline into a fatal error that shows the text's first 400 characters, escaped.
 */
#include "reference/watched_read.h"

#include "reference/server_verdict.h"

#include <QtGlobal>
#include <future>
#include <memory>
#include <thread>

namespace reference {

std::optional<item_reader::Reading> ReadWithin(const QString &text, std::chrono::milliseconds deadline,
                                               const item_reader::ServerReading &way)
{
    // The promise is shared, so that a reading that outlives the wait still has it.
    auto promise = std::make_shared<std::promise<item_reader::Reading>>();
    std::future<item_reader::Reading> reading = promise->get_future();
    // The lambda copies text and way, since the detached thread may outlive this call's arguments.
    std::thread([promise, text, way] { promise->set_value(item_reader::ReadItems(text, {}, way)); }).detach();
    // On timeout the thread keeps running and later sets a promise that no one reads.
    if (reading.wait_for(deadline) != std::future_status::ready)
        return std::nullopt;
    return reading.get();
}

item_reader::Reading WatchedRead(const QString &text, const item_reader::ServerReading &way)
{
    std::optional<item_reader::Reading> reading = ReadWithin(text, kReadingDeadline, way);
    if (!reading)
        qFatal("ReadItems did not finish within %lld s on the text (%lld characters) starting: %s",
               static_cast<long long>(kReadingDeadline.count()), static_cast<long long>(text.size()),
               qUtf8Printable(Escaped(text.left(400))));
    return std::move(*reading);
}

} // namespace reference
