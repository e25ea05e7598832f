#include <dlfcn.h>

// The table's declaration without the renaming macros, which come last in the header.
#define GAME_CAIRO_TABLE_ONLY
#include "shell/driver/CairoLibrary.h"

namespace shell {

namespace {

template <class Fn>
bool resolve(void* library, const char* name, Fn& fn)
{
    fn = library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
    return fn != nullptr;
}

} // namespace

const CairoLibrary& cairoLibrary()
{
    static const CairoLibrary loaded = [] {
        CairoLibrary table;
        // Looking up through cairo's handle finds fontconfig's function too (cairo depends on it).
        void* cairo = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
        bool all = true;
#define GAME_CAIRO_RESOLVE(name) all = resolve(cairo, #name, table.name) && all;
        GAME_CAIRO_FUNCTIONS(GAME_CAIRO_RESOLVE)
#undef GAME_CAIRO_RESOLVE
        if (!all) {
            return CairoLibrary();
        }
        table.opened = true;
        return table;
    }();
    return loaded;
}

} // namespace shell
