// The leak check of the HDF5 tests in the address-sanitizer tree passes over the blocks of the HDF5 library's own free
// lists alone: the library loses some of them (the chunk buffers of a dataset write, its metadata accumulator) when a
// write or a flush fails on a full disk, and does not free them again. A block of a free list sits behind the list's
// header, so that only the library can free it, and it hands none to a caller: what a library call allocates for the
// wrapper to free (the strings of a variable-length read, which H5Dvlen_reclaim frees) comes from the C allocator
// itself, and is reported when the wrapper forgets it, as is every block of the wrapper's and the tests' own.
//
// The library keeps no frame pointers, so that the quick walk up the stack stops at the library's first frame, which
// is the same unnamed allocator for both kinds of block: each allocation's stack is walked through the unwind tables
// instead, which finds the free list's frame above it.

extern "C" const char* __asan_default_options()
{
  return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
  return "leak:H5FL_blk_malloc\n";
}
