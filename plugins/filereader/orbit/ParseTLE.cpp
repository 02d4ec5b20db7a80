#include "plugins/filereader/orbit/ParseTLE.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <optional>
#include <vector>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace ParseTLE
{

namespace
{

/// Length of an element line.
constexpr size_t ELEMENT_LINE_LENGTH = 69;

const char* const HELP_TEXT[] = {
  "",
  "Example Format:  (NOTE: More than one satellite is allowed in the file)",
  "",
  "ISS (ZARYA)",
  "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927",
  "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537",
  "STS 114",
  "1 28775U 05028A   05207.31276620  .00010000  00000-0  67905-4 0   112",
  "2 28775  51.6441 316.8800 0007470 293.5870  66.4330 15.84910890   276",
  "",
  "Current Unclassified TLEs can be downloaded from:",
  "\thttps://celestrak.org/NORAD/elements/",
  "\thttps://www.space-track.org/",
  "",
  "A NORAD two-line element set consists of two 69-character lines of data which",
  "can be used together with NORAD's SGP4/SDP4 orbital model to determine the",
  "position and velocity of the associated satellite. The only valid characters in",
  "a two-line element set are the numbers 0-9, the capital letters A-Z, the period,",
  "the space, and the plus and minus signs; No other characters are valid.",
  "",
  "The TLE format accepted by ORVANE is a three-line element set that includes the",
  "object name in the first line.  See format below:",
  "",
  "Line 0: AAAAAAAAAAAAAAAAAAAAAAAA",
  "Line 1: N NNNNNC NNNNNAAA NNNNN.NNNNNNNN +.NNNNNNNN +NNNNN-N +NNNNN-N N NNNNN",
  "Line 2: N NNNNN NNN.NNNN NNN.NNNN NNNNNNN NNN.NNNN NNN.NNNN NN.NNNNNNNNNNNNNN",
  "        1234567890123456789012345678901234567890123456789012345678901234567890",
  "                 1         2         3         4         5         6         7",
  "",
  "Two-Line Element Set Format Definition, Line 0",
  "Field  Column  Description",
  "0.1    01-24   Common name for the object found in the Satellite Catalog",
  "",
  "Two-Line Element Set Format Definition, Line 1",
  "Field  Column  Description",
  "1.1    01      Line Number of Element Data",
  "1.2    03-07   Object Identification Number",
  "1.3    08      Classification",
  "1.4    10-11   International Designator (Last two digits of launch year)",
  "1.5    12-14   International Designator (Launch number of the year)",
  "1.6    15-17   International Designator (Piece of the launch)",
  "1.7    19-20   Epoch Year (Last two digits of year)",
  "1.8    21-32   Epoch (Day of the year and fractional portion of the day)",
  "1.9    34-43   First Time Derivative of the Mean Motion",
  "1.10   45-52   Second Time Derivative of Mean Motion (decimal point assumed)",
  "1.11   54-61   BSTAR drag term (decimal point assumed)",
  "1.12   63      Ephemeris type",
  "1.13   65-68   Element number",
  "1.14   69      Checksum (Modulo 10)",
  "               (Letters, blanks, periods, plus signs = 0; minus signs = 1)",
  "",
  "Two-Line Element Set Format Definition, Line 2",
  "Field  Column  Description",
  "2.1    01      Line Number of Element Data",
  "2.2    03-07   Object Identification Number",
  "2.3    09-16   Orbit Inclination [Degrees]",
  "2.4    18-25   Right Ascension of the Ascending Node [Degrees]",
  "2.5    27-33   Eccentricity (decimal point assumed)",
  "2.6    35-42   Argument of Perigee [Degrees]",
  "2.7    44-51   Mean Anomaly [Degrees]",
  "2.8    53-63   Mean Motion [Revs per day]",
  "2.9    64-68   Revolution number at epoch [Revs]",
  "2.10   69      Checksum (Modulo 10)",
  "",
  "Detailed format specification can be found at the following URLs:",
  "\thttps://celestrak.org/columns/v04n03/",
  "\thttps://en.wikipedia.org/wiki/Two-line_element_set",
  "",
};

/// The fields of a line between runs of white space.
std::vector<std::string> splitFields(const std::string& line)
{
  std::vector<std::string> fields;
  size_t start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  while (start != std::string::npos)
  {
    const size_t end = line.find_first_of(kelCore::STR_WHITE_SPACE_CHARS, start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS, end);
  }
  return fields;
}

/// The checksum of an element line: its digits and minus signs (each counting one) before the last
/// column, modulo 10.
int checksum(const std::string& line)
{
  int sum = 0;
  for (size_t i = 0; i + 1 < ELEMENT_LINE_LENGTH; ++i)
  {
    const char c = line[i];
    if (c >= '0' && c <= '9')
      sum += c - '0';
    else if (c == '-')
      ++sum;
  }
  return sum % 10;
}

/// The longest part of a name line that a message quotes.
constexpr size_t QUOTED_NAME_LENGTH = 40;

/// A set's name as a message quotes it: at most QUOTED_NAME_LENGTH characters, then "...".
std::string quotedName(const std::string& name)
{
  return "\"" + (name.size() <= QUOTED_NAME_LENGTH ? name : name.substr(0, QUOTED_NAME_LENGTH) + "...") + "\"";
}

/// The first byte of the line that no line of text holds (a control character other than a tab, a vertical tab
/// or a form feed), or npos.
size_t binaryByte(const std::string& line)
{
  for (size_t i = 0; i < line.size(); ++i)
  {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if ((c < 0x20 && c != '\t' && c != '\v' && c != '\f') || c == 0x7F)
      return i;
  }
  return std::string::npos;
}

/// Whether the byte pads a file out after its text: a NUL byte, the old end-of-file byte 0x1a, or white space.
bool isPadding(char c)
{
  return c == '\0' || c == '\x1a' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

/// Whether the text and what the stream holds after it are padding alone, to the stream's end.
bool onlyPadding(const std::string& text, std::istream& in)
{
  if (!std::all_of(text.begin(), text.end(), isPadding))
    return false;
  in.clear();
  char block[65536];
  do
  {
    in.read(block, sizeof block);
    if (!std::all_of(block, block + in.gcount(), isPadding))
      return false;
  } while (in.gcount() == static_cast<std::streamsize>(sizeof block));
  return !in.bad();
}

/// The byte as a message names it: "0x" and two hexadecimal digits.
std::string byteName(char byte)
{
  std::ostringstream code;
  code << "0x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(static_cast<unsigned char>(byte));
  return code.str();
}

/// Warns of an element line whose last column does not hold its checksum. The set is read as it is,
/// as it always was: files that convert now keep converting.
void checkChecksum(const std::string& path, size_t lineNumber, int elementLine, const TwoLineElement& set,
  int32_t number)
{
  const std::string& line = elementLine == 1 ? set.line1 : set.line2;
  const int expected = checksum(line);
  if (line.back() == static_cast<char>('0' + expected))
    return;
  kelNotify::notify(kelNotify::NOTIFY_WARN)
    << path << " line " << lineNumber << ": element line " << elementLine << " of " << quotedName(set.name) << " (satellite "
    << number << ") ends in checksum '" << line.back() << "' where its characters give " << expected
    << "; the set is read as it is" << std::endl;
}

/// Fails the read of a file that holds no whole element set: the help text, then -2.
int32_t failed()
{
  correctTLEFormat(std::cout);
  return -2;
}

/// Tells that an element set is left out for what stands in the place of one of its element lines.
void tellLeftOut(const std::string& path, size_t lineNumber, int elementLine, const std::string& name,
  const std::string& what)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << path << " line " << lineNumber << ": element line " << elementLine
    << " of " << quotedName(name) << " " << what << "; the set is left out" << std::endl;
}

}

int32_t parseTLEFile(const std::string& path, TwoLineElementMap* map)
{
  if (!map)
    return -2;
  std::cout.precision(12);

  kelCore::RegularFileStream in(path);
  if (!in)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot open input TLE file <" << path << ">: " << in.error() << std::endl;
    return -2;
  }

  size_t stored = 0;
  bool leftOut = false;
  bool lineTooLong = false;
  kelCore::LineReader lines(in);
  // A line read in the place of an element line that is not one, which begins the next set.
  std::optional<std::string> held;
  // Where the text of the file ends: the first byte that no line of text holds (a NUL byte of padding, the old
  // end-of-file byte 0x1a, a binary file's bytes), the number of its line and that line from the byte on. The part
  // of the line before the byte is the text's last line.
  struct TextEnd
  {
    uint64_t line;
    std::string rest;
  };
  std::optional<TextEnd> textEnd;
  // The next line that is not empty: empty lines stand between sets and inside them.
  const auto readLine = [&lines, &path, &held, &textEnd, &lineTooLong](std::string& text) {
    if (held)
    {
      text = std::move(*held);
      held.reset();
      return true;
    }
    if (textEnd)
      return false;
    for (;;)
    {
      const bool read = lines.nextStripped(text);
      // A line too long is looked at too: padding and binary bytes need hold no line break.
      const size_t byte = read || lines.tooLong() ? binaryByte(text) : std::string::npos;
      if (byte != std::string::npos)
      {
        textEnd = TextEnd{lines.lineNumber(), text.substr(byte)};
        text.erase(byte);
        text.erase(text.find_last_not_of(" \r\t") + 1);
        return !text.empty();
      }
      if (!read)
        break;
      if (!text.empty())
        return true;
    }
    if (lines.tooLong())
    {
      lineTooLong = true;
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << path << ": " << lines.error() << std::endl;
    }
    return false;
  };
  // A file whose text ends before its first set is stored is no element set file: its bytes are not quoted as
  // names, and no help text on the format follows.
  const auto refuseAsNoElementFile = [&path, &textEnd]() {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << path << " is not a two-line element file: line " << textEnd->line
      << " holds the byte " << byteName(textEnd->rest[0]) << ", which no line of text holds" << std::endl;
    return -2;
  };
  // Tells what follows the sets where their text ends: padding (a file filled out with NUL bytes, or ended with the
  // old end-of-file byte) is passed over with a warning; anything else is left out with an error.
  const auto tellTextEnd = [&path, &textEnd, &in]() {
    const bool padding = onlyPadding(textEnd->rest, in);
    kelNotify::notify(padding ? kelNotify::NOTIFY_WARN : kelNotify::NOTIFY_ERROR)
      << path << " line " << textEnd->line << ": the byte " << byteName(textEnd->rest[0])
      << ", which no line of text holds, ends the text; "
      << (padding ? "only padding follows it to the end of the file (NUL bytes, end-of-file bytes 0x1a and white "
                    "space), and the element sets before it are read"
                  : "the element sets before it are read and the rest of the file is left out")
      << std::endl;
  };
  std::string line;
  for (;;)
  {
    if (!readLine(line))
    {
      if (textEnd && stored == 0)
        return refuseAsNoElementFile();
      if (lineTooLong || (stored == 0 && !leftOut))
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Error processing satellite name" << std::endl;
        return failed();
      }
      if (stored == 0)
        return failed();
      if (textEnd)
        tellTextEnd();
      if (leftOut)
        correctTLEFormat(std::cout);
      return 0;
    }

    // A set is whole while each of its element lines stands in its place, 69 characters long. After a line of
    // another length that begins with the element line's number, which is the set's line cut short or run on,
    // the set's other lines are passed over; any other line in an element line's place begins the next set.
    TwoLineElement set;
    size_t lineNumbers[2] = {0, 0};
    bool whole = true;
    int elementLine = 1;
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() >= 4 && line.size() >= ELEMENT_LINE_LENGTH)
    {
      // Line 1 of a set without a name line.
      set.name = "OIN " + fields[1];
      set.line1 = line;
      lineNumbers[0] = lines.lineNumber();
      if (line.size() != ELEMENT_LINE_LENGTH)
      {
        tellLeftOut(path, lineNumbers[0], 1, set.name, "has " + std::to_string(line.size()) + " characters, not 69");
        whole = false;
      }
      elementLine = 2;
    }
    else
    {
      set.name = line;
    }
    for (; elementLine <= 2; ++elementLine)
    {
      std::string& text = elementLine == 1 ? set.line1 : set.line2;
      if (!readLine(text))
      {
        if (textEnd && stored == 0)
          return refuseAsNoElementFile();
        if (lineTooLong)
          return failed();
        if (whole && textEnd)
          tellLeftOut(path, textEnd->line, elementLine, set.name, "is missing where the text ends");
        else if (whole)
          tellLeftOut(path, lines.lineNumber() + 1, elementLine, set.name, "is missing at the end of the file");
        whole = false;
        break;
      }
      lineNumbers[elementLine - 1] = lines.lineNumber();
      if (whole && text.size() == ELEMENT_LINE_LENGTH)
        continue;
      if (text[0] != static_cast<char>('0' + elementLine))
      {
        if (whole)
          tellLeftOut(path, lines.lineNumber(), elementLine, set.name, "is missing");
        held = std::move(text);
        whole = false;
        break;
      }
      if (whole)
        tellLeftOut(path, lines.lineNumber(), elementLine, set.name,
          "has " + std::to_string(text.size()) + " characters, not 69");
      whole = false;
    }
    if (!whole)
    {
      leftOut = true;
      continue;
    }

    const int32_t number = static_cast<int32_t>(std::strtol(set.line1.substr(2, 5).c_str(), nullptr, 10));
    if (map->count(number) > 0)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN)
        << "Warning during processing TLE file, two entries with the same ID - the second will be ignored."
        << std::endl;
      continue;
    }
    checkChecksum(path, lineNumbers[0], 1, set, number);
    checkChecksum(path, lineNumbers[1], 2, set, number);
    map->emplace(number, std::move(set));
    ++stored;
  }
}

std::ostream& correctTLEFormat(std::ostream& out)
{
  for (const char* line : HELP_TEXT)
    out << line << std::endl;
  return out;
}

}
