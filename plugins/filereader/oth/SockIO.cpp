/*
 * Holds the socket interface's defaults: a type that does not override isValid reports itself
 * unusable.
 */
#include "plugins/filereader/oth/SockIO.h"

SockIO::~SockIO() = default;

bool SockIO::isValid() const
{
  return false;
}
