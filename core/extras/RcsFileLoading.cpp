// Loading a radar cross-section pattern from a file or stream, by the format its first token shows.
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsLineReader.h"
#include "core/text/FileUtils.h"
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
  return loadRCSFile(in);
}

int RCSLUT::loadRCSFile(std::istream& in)
{
  if (in.fail() || in.bad())
    return 1;
  const std::streampos start = in.tellg();
  std::string line;
  std::string token;
  if (getStrippedLine(in, line))
  {
    const size_t begin = line.find_first_not_of(STR_WHITE_SPACE_CHARS);
    if (begin != std::string::npos)
      token = line.substr(begin, line.find_first_of(STR_WHITE_SPACE_CHARS, begin) - begin);
  }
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
