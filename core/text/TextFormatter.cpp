/*
 * Splits a packed colour into its four bytes and passes them, red first, to the formatRGBA
 * overload that a derived class implements.
 */
#include "core/text/TextFormatter.h"

namespace kelCore
{

namespace
{
unsigned short byteAt(unsigned int packed, int shift)
{
  return static_cast<unsigned short>((packed >> shift) & 0xFFu);
}
}

std::string TextFormatter::formatRGBA(unsigned int rgba) const
{
  return formatRGBA(byteAt(rgba, 24), byteAt(rgba, 16), byteAt(rgba, 8), byteAt(rgba, 0));
}

std::string TextFormatter::formatABGR(unsigned int abgr) const
{
  return formatRGBA(byteAt(abgr, 0), byteAt(abgr, 8), byteAt(abgr, 16), byteAt(abgr, 24));
}

}
