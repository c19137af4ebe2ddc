#pragma once
// The libzip functions the program calls, reached through one table. On Linux libzip is
// loaded at the first jar read, off the window's thread: it brings OpenSSL's libcrypto and
// libbz2 with it, about 1.5 MiB resident that a window which may never read a jar should
// not pay for at start. On Windows it is linked in statically.

#include <zip.h>

namespace installed_game {

#define OSTRAVANE_ZIP_FUNCTIONS(X)                                                                                     \
    X(zip_error_init)                                                                                                  \
    X(zip_error_fini)                                                                                                  \
    X(zip_error_set)                                                                                                   \
    X(zip_error_strerror)                                                                                              \
    X(zip_error_to_data)                                                                                               \
    X(zip_source_function_create)                                                                                      \
    X(zip_source_make_command_bitmap)                                                                                  \
    X(zip_source_seek_compute_offset)                                                                                  \
    X(zip_source_free)                                                                                                 \
    X(zip_open_from_source)                                                                                            \
    X(zip_discard)                                                                                                     \
    X(zip_stat_init)                                                                                                   \
    X(zip_stat)                                                                                                        \
    X(zip_fopen)                                                                                                       \
    X(zip_fread)                                                                                                       \
    X(zip_fclose)

struct ZipFunctions {
#define OSTRAVANE_ZIP_MEMBER(name) decltype(&::name) name = nullptr;
    OSTRAVANE_ZIP_FUNCTIONS(OSTRAVANE_ZIP_MEMBER)
#undef OSTRAVANE_ZIP_MEMBER
};

// The table, loading libzip at the first call (from any thread); null when it cannot be
// loaded or lacks one of the functions.
const ZipFunctions *Zip();

} // namespace installed_game
