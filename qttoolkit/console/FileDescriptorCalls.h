#pragma once

namespace kelQt {

// System calls on file descriptors as the standard-stream capture uses them.

/// dup2 that retries when interrupted by a signal; its result.
int duplicateDescriptorOnto(int from, int to);
/// A close-on-exec duplicate, so that started programs do not inherit it; -1 on failure.
int duplicateDescriptor(int descriptor);
/// Closes an owned descriptor and sets it to -1; the result of close.
int closeDescriptor(int& descriptor);

}
