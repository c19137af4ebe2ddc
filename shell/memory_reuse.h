#pragma once
// How the process keeps memory it has freed.

namespace shell {

// The editor copies its whole text, tens of megabytes, for every check of the output and
// every kept file, and frees each copy soon after. Memory handed back to the system after
// one copy has to be faulted in again, page by page, for the next, which on some machines
// costs three times the copy itself (80 against 25 ms at 10 MB, on the GUI thread). So
// the allocator keeps up to 256 MiB of freed memory for the next copy. Call it first
// thing in main(). Does nothing where the C library offers no such setting.
void KeepFreedMemoryForReuse();

} // namespace shell
