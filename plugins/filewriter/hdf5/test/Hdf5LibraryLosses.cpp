// The leak check of the HDF5 tests in the address-sanitizer tree passes over the blocks that the HDF5 library
// allocates itself: the library loses blocks of its own (its free lists' chunk buffers, its metadata accumulator)
// when a write or a flush fails on a full disk, and frees them only as the program ends. A block allocated inside the
// library shows the library's frames alone, as the library keeps no frame pointers; every block of the wrapper's and
// of the tests' own is still reported.

extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libhdf5\n";
}
