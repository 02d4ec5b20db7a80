#pragma once

#include <cstddef>

namespace kelTest {

/// Limits the process's address space to what it holds already (the program, its libraries and its threads'
/// stacks) and `moreBytes` more, so that a reader that takes a large file into memory fails there. For the
/// child of a death test; the address sanitizer reserves terabytes of address space, so its trees skip such tests.
void limitAddressSpace(std::size_t moreBytes);

}
