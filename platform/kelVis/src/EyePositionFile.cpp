/*
 * Reads and writes eye positions and insets as lines of text, each a keyword and its values.
 * read() hands each line to readLine(), which either adds to the lists or returns a fault; a
 * faulty line is warned about and skipped, and reading goes on. Tether and watch lines belong to
 * the last position read before them, so the order of lines matters, and writePosition() puts them
 * straight after their position.
 */
#include "kelVis/EyePositionFile.h"
#include <array>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>
#include "core/text/LineReader.h"
#include "core/text/NumberUtils.h"
#include "kelNotify/Notify.h"

namespace kelVis {

namespace {

const char* const SPACES = " \t\r";

// The result points into the caller's characters, so it must not outlive them. Text of spaces
// alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
  const size_t first = text.find_first_not_of(SPACES);
  if (first == std::string_view::npos)
    return std::string_view();
  return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

/// Takes the first word off `text`; empty when there is none.
std::string_view nextWord(std::string_view& text)
{
  text = trimmed(text);
  // The search gives npos when the word runs to the end of the text; the minimum turns that into
  // the length, which remove_prefix() needs.
  const size_t end = std::min(text.find_first_of(SPACES), text.size());
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

/// Reads `N` numbers and then a name (the rest of the line); false when any is missing or bad.
template <size_t N>
bool numbersAndName(std::string_view text, std::array<double, N>& numbers, std::string& name)
{
  // Each nextWord() call shortens `text`, so what is left after the loop is the name, inner spaces
  // included. With N = 6, "45 -120 0 90 -30 5000 North pier" gives six numbers and "North pier".
  for (double& number : numbers)
    if (!kelCore::isValidNumber(nextWord(text), number, true))
      return false;
  name = std::string(trimmed(text));
  return !name.empty();
}

/// Why the position's values cannot be used; empty when they can.
std::string positionFault(const EyePositionFile::Position& p)
{
  // The limits themselves pass, so a latitude of exactly 90 is accepted. Altitude and heading are
  // not checked here.
  if (p.latitude < -90.0 || p.latitude > 90.0)
    return "latitude outside -90 to 90 degrees";
  if (p.longitude < -180.0 || p.longitude > 180.0)
    return "longitude outside -180 to 180 degrees";
  if (p.pitch < -90.0 || p.pitch > 90.0)
    return "pitch outside -90 to 90 degrees";
  if (p.range < 0.0)
    return "negative range";
  return std::string();
}

std::string insetFault(const EyePositionFile::Inset& i)
{
  // Extents are fractions of the host: x 0.75 with width 0.25 ends at 1.0 and passes, while width
  // 0.5 would end at 1.25 and fail. x and y may be zero, but width and height may not.
  if (i.x < 0.0 || i.y < 0.0 || i.width <= 0.0 || i.height <= 0.0 || i.x + i.width > 1.0 ||
      i.y + i.height > 1.0)
    return "inset extents outside its host";
  return std::string();
}

/// Reads one line into `file`; gives why it cannot be read, or "".
std::string readLine(std::string_view line, unsigned lineNumber, EyePositionFile& file)
{
  // Taking the keyword off `line` leaves only its values for the branches below. Blank lines and
  // comments return no fault.
  const std::string_view keyword = nextWord(line);
  if (keyword.empty() || keyword[0] == '#')
    return std::string();
  if (keyword == "position")
  {
    EyePositionFile::Position position;
    std::array<double, 6> v{};
    if (!numbersAndName(line, v, position.name))
      return "\"position\" needs latitude, longitude, altitude, heading, pitch, range and a name";
    position.latitude = v[0];
    position.longitude = v[1];
    position.altitude = v[2];
    position.heading = v[3];
    position.pitch = v[4];
    position.range = v[5];
    position.lineNumber = lineNumber;
    // The values are checked before the position is added, so a rejected one never enters the
    // list.
    const std::string fault = positionFault(position);
    if (!fault.empty())
      return fault;
    file.positions.push_back(position);
    return std::string();
  }
  if (keyword == "tether" || keyword == "watch")
  {
    const std::string name(trimmed(line));
    if (name.empty())
      return "\"" + std::string(keyword) + "\" needs an entity name";
    if (file.positions.empty())
      return "\"" + std::string(keyword) + "\" before any \"position\"";
    // Each tether line adds a name, while a later watch line replaces an earlier one.
    if (keyword == "tether")
      file.positions.back().tetherNames.push_back(name);
    else
      file.positions.back().watchName = name;
    return std::string();
  }
  if (keyword == "inset")
  {
    EyePositionFile::Inset inset;
    std::array<double, 4> v{};
    if (!numbersAndName(line, v, inset.name))
      return "\"inset\" needs x, y, width, height and a view name";
    inset.x = v[0];
    inset.y = v[1];
    inset.width = v[2];
    inset.height = v[3];
    inset.lineNumber = lineNumber;
    const std::string fault = insetFault(inset);
    if (!fault.empty())
      return fault;
    file.insets.push_back(inset);
    return std::string();
  }
  return "unknown keyword \"" + std::string(keyword) + "\"";
}

/// Numbers as written: every digit needed to read the same value back.
std::ostream& exact(std::ostream& out)
{
  // The classic locale keeps the point as decimal mark and leaves out digit grouping, whatever the
  // program's global locale is. Otherwise 1234.5 could be written as "1.234,5".
  out.imbue(std::locale::classic());
  out.precision(std::numeric_limits<double>::max_digits10);
  return out;
}

}

bool EyePositionFile::isValidName(const std::string& name)
{
  // A line break would cut the entry in two, and reading trims spaces at the ends, so such names
  // would not come back the same. The writers put names out as they are, so check them first.
  return !name.empty() && name.find_first_of("\r\n") == std::string::npos && trimmed(name) == name;
}

EyePositionFile EyePositionFile::read(std::istream& in, const std::string& fileName)
{
  EyePositionFile file;
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.next(line))
  {
    const auto lineNumber = static_cast<unsigned>(lines.lineNumber());
    const std::string fault = readLine(line, lineNumber, file);
    if (!fault.empty())
      kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ", line " << lineNumber << ": " << fault << "\n";
  }
  // A line that is too long ends the loop above; entries read before it are kept.
  if (lines.tooLong())
    kelNotify::notify(kelNotify::NOTIFY_WARN)
      << fileName << ": " << lines.error() << "; the rest of the file is not read\n";
  return file;
}

void EyePositionFile::write(std::ostream& out) const
{
  out << "# ORVANE eye positions\n";
  for (const Position& position : positions)
    writePosition(out, position);
  for (const Inset& inset : insets)
    writeInset(out, inset);
}

void EyePositionFile::writePosition(std::ostream& out, const Position& p)
{
  // The entry is formatted in its own stream so that the locale and precision set by exact() do
  // not stay on the caller's `out`.
  std::ostringstream text;
  exact(text) << "position " << p.latitude << " " << p.longitude << " " << p.altitude << " " << p.heading << " "
              << p.pitch << " " << p.range << " " << p.name << "\n";
  for (const std::string& tether : p.tetherNames)
    text << "tether " << tether << "\n";
  if (!p.watchName.empty())
    text << "watch " << p.watchName << "\n";
  out << text.str();
}

void EyePositionFile::writeInset(std::ostream& out, const Inset& i)
{
  std::ostringstream text;
  // The name goes last because reading takes the rest of the line as the name.
  exact(text) << "inset " << i.x << " " << i.y << " " << i.width << " " << i.height << " " << i.name << "\n";
  out << text.str();
}

}
