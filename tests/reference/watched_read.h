#pragma once
// item_reader::ReadItems under a watchdog: a reading that never finishes ends the test
// program at once, with the text's start, instead of hanging it until ctest gives up.

#include "item_reader/read_items.h"

#include <chrono>
#include <optional>

namespace reference {

// Far above the second any text may take, far below ctest's limit.
inline constexpr std::chrono::seconds kReadingDeadline{20};

// The reading, or nothing when it did not finish within the deadline; the reading
// thread is then left running (it cannot be stopped), so the caller should end soon.
std::optional<item_reader::Reading> ReadWithin(const QString &text, std::chrono::milliseconds deadline,
                                               const item_reader::ServerReading &way = {});

// The reading; when it does not finish within kReadingDeadline, a fatal failure.
item_reader::Reading WatchedRead(const QString &text, const item_reader::ServerReading &way = {});

} // namespace reference
