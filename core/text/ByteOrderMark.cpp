#include "core/text/ByteOrderMark.h"

#include <streambuf>

namespace kelCore
{

TextEncodingMark encodingMark(std::string_view firstBytes)
{
  if (firstBytes.substr(0, UTF8_BYTE_ORDER_MARK.size()) == UTF8_BYTE_ORDER_MARK)
    return TextEncodingMark::UTF8;
  if (firstBytes.substr(0, 2) == "\xFF\xFE")
    return TextEncodingMark::UTF16_LE;
  if (firstBytes.substr(0, 2) == "\xFE\xFF")
    return TextEncodingMark::UTF16_BE;
  return TextEncodingMark::NONE;
}

bool skipByteOrderMark(std::istream& in)
{
  if (!in.good())
    return false;
  using Traits = std::streambuf::traits_type;
  std::streambuf* buffer = in.rdbuf();
  size_t matched = 0;
  try
  {
    for (; matched < UTF8_BYTE_ORDER_MARK.size(); ++matched)
    {
      const Traits::int_type c = buffer->sgetc();
      if (Traits::eq_int_type(c, Traits::eof()) || Traits::to_char_type(c) != UTF8_BYTE_ORDER_MARK[matched])
        break;
      buffer->sbumpc();
    }
    if (matched == UTF8_BYTE_ORDER_MARK.size())
      return true;
    // The bytes that began like a mark go back where they were: a stream's buffer keeps the bytes it read last.
    for (; matched > 0; --matched)
      if (Traits::eq_int_type(buffer->sungetc(), Traits::eof()))
      {
        in.setstate(std::ios::badbit);
        return false;
      }
  }
  catch (...)
  {
    // A file buffer reports a read error (a directory, a failing device) by throwing.
    in.setstate(std::ios::badbit);
  }
  return false;
}

}
