#pragma once
// Reading 10 MB of items makes about 130 MB of small allocations. In a fresh process every
// 4 KB page of them is first touched through a page fault, which on a virtual machine costs
// more than reading the text itself; glibc's malloc can take its memory in 2 MB pages
// instead, but only when told so through its tunables at the process's start.

#include <QStringList>

namespace check {

// On Linux with glibc, when one of arguments names a file of 4 MB or more and
// GLIBC_TUNABLES is not set: runs this program again, with the same arguments, with malloc
// in transparent huge pages (glibc.malloc.hugetlb=1; glibc 2.35 and later, ignored
// before). Small files are not worth the second start (about 30 ms). Returns only when it
// does not restart: the program then goes on as it is. Elsewhere does nothing. Call it
// first in main(), before any thread or file is opened.
void RestartWithHugePagesForLargeFiles(const QStringList &arguments, char *argv[]);

} // namespace check
