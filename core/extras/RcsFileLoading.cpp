// Loading a radar cross-section pattern from a file or stream, by the format its first token shows.
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsLineReader.h"
#include "core/text/ByteOrderMark.h"
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

int RCSLUT::loadRCSFile(const std::string& path)
{
  if (path.empty())
  {
    reportRcsError("Invalid filename");
    return 1;
  }
  kelCore::RegularFileStream in(path);
  if (!in.is_open())
  {
    reportRcsError("Could not open RCS file: " + toNativeSeparators(path));
    return 1;
  }
  fileName_ = path;
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loading RCS File: " << toNativeSeparators(path) << std::endl;
  const int result = loadRCSFile(in);
  // A read that stopped short of the file's end without a read error met a line longer than the bound.
  if (result != 0 && in.fail() && !in.eof() && !in.bad())
    reportRcsError("Could not load RCS file " + toNativeSeparators(path) + ": a line is longer than " +
                   std::to_string(MAX_LINE_LENGTH) + " bytes");
  return result;
}

int RCSLUT::loadRCSFile(std::istream& in)
{
  if (in.fail() || in.bad())
    return 1;
  // The format's loaders read on from after a UTF-8 byte-order mark.
  skipByteOrderMark(in);
  const std::streampos start = in.tellg();
  std::string line;
  std::string token;
  if (readStrippedLine(in, line) == LineRead::LINE)
  {
    const size_t begin = line.find_first_not_of(STR_WHITE_SPACE_CHARS);
    if (begin != std::string::npos)
      token = line.substr(begin, line.find_first_of(STR_WHITE_SPACE_CHARS, begin) - begin);
  }
  if (in.fail() && !in.eof())
    return 1;
  in.clear();
  in.seekg(start);
  const auto contains = [&token](const char* part) { return token.find(part) != std::string::npos; };
  if (token == "0")
    return loadRcsLutFile_(in);
  if (token == "1")
    return 1;
  if (contains("%") || contains("&"))
    return loadSADMRCSFile_(in);
  if (contains("#") || contains("f(GHz)"))
    return loadXPATCHRCSFile_(in);
  return 1;
}

}
