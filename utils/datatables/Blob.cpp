#include "utils/datatables/Blob.h"

#include <cstring>

namespace UTILS
{

Blob::Blob(const Blob& other)
{
  set(other.size, other.data.get());
}

Blob& Blob::operator=(const Blob& other)
{
  set(other.size, other.data.get());
  return *this;
}

void Blob::set(const unsigned int& count, const unsigned char* bytes)
{
  // The count is read before anything changes: a caller may pass this Blob's own size.
  const unsigned int newSize = count;
  if (bytes == data.get())
    return;
  data.reset();
  size = 0;
  if (bytes == nullptr || newSize == 0)
    return;
  data.reset(new unsigned char[newSize]);
  std::memcpy(data.get(), bytes, newSize);
  size = newSize;
}

}
