#include "utils/datatables/Blob.h"

#include <cstring>

namespace UTILS
{

Blob::Blob(const Blob& other)
{
  set(other.size, other.data);
}

Blob& Blob::operator=(const Blob& other)
{
  set(other.size, other.data);
  return *this;
}

Blob::~Blob()
{
  delete[] data;
}

void Blob::set(const unsigned int& count, const unsigned char* bytes)
{
  // The count is read before anything changes: a caller may pass this Blob's own size.
  const unsigned int newSize = count;
  if (bytes == data)
    return;
  delete[] data;
  data = nullptr;
  size = 0;
  if (bytes == nullptr || newSize == 0)
    return;
  unsigned char* copy = new unsigned char[newSize];
  std::memcpy(copy, bytes, newSize);
  data = copy;
  size = newSize;
}

}
