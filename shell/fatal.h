#pragma once
// The two fatal failures: an error box, then the process ends with exit code -1.

#include <new>

namespace shell {

enum class FatalFailure { OutOfMemory, MainWindowNotCreated };

[[noreturn]] void FailFatally(FatalFailure failure);

// Test seams: the next attempt to obtain a text, or to create the main window, fails as
// if memory had run out.
void FailNextAllocation();
void FailNextWindowCreation();
// Throw std::bad_alloc once after the matching seam; otherwise do nothing.
void ConsumeAllocationFailure();
void ConsumeWindowCreationFailure();

// Runs obtain(), which obtains or stores a text; running out of memory on the way is fatal.
template<typename Obtain>
decltype(auto) ObtainOrFail(Obtain obtain)
{
    try {
        ConsumeAllocationFailure();
        return obtain();
    } catch (const std::bad_alloc &) {
        FailFatally(FatalFailure::OutOfMemory);
    }
}

// Creates the main window with create(); when that fails the program cannot start.
template<typename Create>
auto *CreateMainWindowOrFail(Create create)
{
    try {
        ConsumeWindowCreationFailure();
        return create();
    } catch (const std::bad_alloc &) {
        FailFatally(FatalFailure::MainWindowNotCreated);
    }
}

} // namespace shell
