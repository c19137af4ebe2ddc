/*
 * Fills the ZipFunctions table once, at the first call, through a function-local static. On
 * Windows it uses the addresses of the statically linked functions; elsewhere it loads libzip.so.4
 * and resolves each function by name.
 */
#include "installed_game/zip_functions.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)

namespace installed_game {

const ZipFunctions *Zip()
{
    static const ZipFunctions functions = [] {
        ZipFunctions linked;
#define OSTRAVANE_ZIP_LINKED(name) linked.name = &::name;
        OSTRAVANE_ZIP_FUNCTIONS(OSTRAVANE_ZIP_LINKED)
#undef OSTRAVANE_ZIP_LINKED
        return linked;
    }();
    return &functions;
}

} // namespace installed_game

#else

#include <QLibrary>
#include <optional>

namespace installed_game {

const ZipFunctions *Zip()
{
    static const std::optional<ZipFunctions> functions = []() -> std::optional<ZipFunctions> {
        // Debian's libzip4 (libzip.so.4), never unloaded.
        QLibrary library(QStringLiteral("zip"), 4);
        if (!library.load())
            return std::nullopt;
        ZipFunctions loaded;
        // A single unresolved function makes the whole table null, so callers never meet a null
        // member.
        bool all = true;
#define OSTRAVANE_ZIP_LOADED(name)                                                                                     \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(library.resolve(#name));                                     \
    all = all && loaded.name;
        OSTRAVANE_ZIP_FUNCTIONS(OSTRAVANE_ZIP_LOADED)
#undef OSTRAVANE_ZIP_LOADED
        if (!all)
            return std::nullopt;
        return loaded;
    }();
    // A failed load is kept too, so later calls return null without trying again.
    return functions ? &*functions : nullptr;
}

} // namespace installed_game

#endif
