#include "qttoolkit/console/FileDescriptorCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kelQt {

int duplicateDescriptorOnto(int from, int to)
{
  int result;
  do
    result = ::dup2(from, to);
  while (result < 0 && errno == EINTR);
  return result;
}

int duplicateDescriptor(int descriptor)
{
  return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

int closeDescriptor(int& descriptor)
{
  const int result = ::close(descriptor);
  descriptor = -1;
  return result;
}

}
