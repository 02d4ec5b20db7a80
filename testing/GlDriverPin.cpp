// Linked into the OpenGL tests of the sanitizer build only.
//
// Mesa unloads its software driver when a program closes its X display, and
// the leak check runs later, at exit: what the driver keeps in its own globals
// for the life of the process would then be reported as leaked, from a module
// that is no longer there and that no suppression can name. Opening the driver
// once more, never to be unloaded, keeps it mapped and its globals reachable.

#include <dlfcn.h>

namespace {

const bool GL_DRIVER_PINNED = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                     RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE) != nullptr;

}
