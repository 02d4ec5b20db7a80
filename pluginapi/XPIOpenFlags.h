#pragma once

namespace XPI
{

/**
 * The dlopen() flags with which a host opens a plug-in library: lazy binding
 * with deep binding, so that the plug-in's own references resolve in the
 * plug-in and its dependencies before the host's symbols. A process that runs
 * under the address or the thread sanitizer's runtime gets lazy binding alone:
 * the runtime refuses to open a library with deep binding, because the library
 * would then bypass the runtime's allocator and other interceptors. The
 * plug-in still exports only its entry points and keeps its compiled-in
 * libraries private (they are hidden when the plug-in is linked), so only the
 * search order of the shared libraries it links changes.
 */
int pluginOpenFlags();

/// Whether the address or the thread sanitizer's runtime is loaded into this process.
bool runsUnderSanitizer();

}
