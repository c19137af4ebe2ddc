#pragma once
// Reading 10 MB of items makes about 130 MB of small allocations. In a fresh process every
// 4 KB page of them is first touched through a page fault, which on a virtual machine costs
// more than reading the text itself; in 2 MB pages the faults are 20 times fewer.

#include <QStringList>

namespace check {

// On Linux with glibc, when one of arguments names a file of 4 MB or more: malloc grows its
// heap in one large step, keeps what is freed, and asks the kernel for transparent huge
// pages for that heap. Does nothing for small files (2 MB pages would only cost zeroing),
// with another malloc, or elsewhere. Call it first in main(), before any thread is made.
void UseHugePagesForLargeFiles(const QStringList &arguments);

} // namespace check
