/*
 * Counts and keeps each line taken from a stream so that messages can name it, and sends error
 * text to the notification stream.
 */
#include "core/extras/RcsLineReader.h"

#include "core/text/LineReader.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

RcsLineReader::RcsLineReader(std::istream& in)
  : in_(in)
{
}

bool RcsLineReader::next(std::string& line)
{
  ++lineNumber_;
  const LineRead read = readStrippedLine(in_, line_);
  if (read != LineRead::LINE)
  {
    if (read == LineRead::TOO_LONG)
      reportRcsError("Reading of the RCS text stopped: " + lineTooLong(static_cast<uint64_t>(lineNumber_)));
    line_.clear();
    return false;
  }
  line = line_;
  return true;
}

bool RcsLineReader::nextTokens(std::vector<std::string>& tokens)
{
  std::string line;
  if (!next(line))
    return false;
  stringTokenizer(tokens, line, STR_WHITE_SPACE_CHARS, true, true);
  return true;
}

void reportRcsError(const std::string& message)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << message << std::endl;
}

}
