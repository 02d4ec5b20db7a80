#include "core/text/LineReader.h"

#include <streambuf>
#include "core/text/ByteOrderMark.h"

namespace kelCore
{

LineRead readLine(std::istream& in, std::string& line, size_t maxLength)
{
  line.clear();
  const std::istream::sentry sentry(in, true);
  if (!sentry)
    return LineRead::END;
  std::streambuf* buffer = in.rdbuf();
  for (;;)
  {
    std::streambuf::int_type c;
    try
    {
      c = buffer->sbumpc();
    }
    catch (...)
    {
      // A file buffer reports a read error (a directory, a failing device) by throwing.
      in.setstate(std::ios::badbit);
      return LineRead::END;
    }
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()))
    {
      in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return line.empty() ? LineRead::END : LineRead::LINE;
    }
    const char character = std::streambuf::traits_type::to_char_type(c);
    if (character == '\n')
      return LineRead::LINE;
    // The bound holds for the line without its line break, so a carriage return at the bound may still be the
    // first half of a CR LF; a byte after it that is no line feed makes the line too long.
    if (line.size() > maxLength || (line.size() == maxLength && character != '\r'))
    {
      in.setstate(std::ios::failbit);
      return LineRead::TOO_LONG;
    }
    line.push_back(character);
  }
}

LineRead readStrippedLine(std::istream& in, std::string& line, size_t maxLength)
{
  const LineRead read = readLine(in, line, maxLength);
  line.erase(line.find_last_not_of(" \r\t") + 1);
  return read;
}

std::string lineTooLong(uint64_t lineNumber, size_t maxLength)
{
  return "Line " + std::to_string(lineNumber) + " is longer than " + std::to_string(maxLength) + " bytes";
}

LineReader::LineReader(std::istream& in, size_t maxLength) : in_(in), maxLength_(maxLength) {}

bool LineReader::next(std::string& line)
{
  if (lineNumber_ == 0)
    skipByteOrderMark(in_);
  return take_(readLine(in_, line, maxLength_));
}

bool LineReader::nextStripped(std::string& line)
{
  if (lineNumber_ == 0)
    skipByteOrderMark(in_);
  return take_(readStrippedLine(in_, line, maxLength_));
}

bool LineReader::take_(LineRead read)
{
  if (read == LineRead::END)
    return false;
  ++lineNumber_;
  tooLong_ = read == LineRead::TOO_LONG;
  return !tooLong_;
}

std::string LineReader::error() const
{
  return tooLong_ ? lineTooLong(lineNumber_, maxLength_) : std::string();
}

}
