/*
 * Keeps the installed toolkit as a plain pointer that is never deleted here; CurrentToolkit throws
 * while it is null.
 */
#include "framework/core/Toolkit.h"

#include "framework/core/Exceptions.h"

namespace fw {

namespace {
Toolkit* g_toolkit = nullptr;
}

Toolkit& CurrentToolkit() {
    if (!g_toolkit) throw RuntimeException("no display toolkit is installed");
    return *g_toolkit;
}

bool HasToolkit() { return g_toolkit != nullptr; }

void InstallToolkit(Toolkit* toolkit) { g_toolkit = toolkit; }

}  // namespace fw
