/*
 * Feeds the lines of media descriptions and of playlist lists to their builders. Each good line
 * reaches the builder at once, so values read before a bad line have already been passed on when
 * the load fails. In a description the reference year carries over between lines, so it must come
 * before the MediaStartTime it is meant for.
 */
#include "utils/qt/media/TmdFileLoader.h"

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"

namespace Ternelo2
{

TmdFileLoader::TmdFileLoader(TmdBuilder& builder)
  : referenceYear_(kelCore::currentYear()), builder_(builder)
{
}

int TmdFileLoader::processTokens_(unsigned int, const std::vector<std::string>& tokens)
{
  // A keyword with the wrong number of values does not match: "MediaFileName a.wav b" ends in the
  // unrecognized report.
  const auto is = [&tokens](const char* keyword) {
    return tokens.size() == 2 && kelCore::caseCompare(tokens[0], keyword) == 0;
  };
  if (is("ReferenceYear"))
    return readReferenceYear_(tokens[1], referenceYear_);
  if (is("MediaFileName"))
  {
    builder_.setMediaFilename(resolvePath_(tokens[1]));
    return 0;
  }
  if (is("MediaStartTime"))
  {
    kelCore::TimeStamp start;
    if (parseTimeToken_(tokens[1], start, referenceYear_) != 0)
    {
      reportError_("Invalid argument to MediaStartTime: ", tokens[1]);
      return 1;
    }
    builder_.setStartTime(start);
    return 0;
  }
  if (is("HandleRealtimeForwardCase"))
  {
    // Only the two words are accepted, in any letter case; "1" is an error.
    const bool handled = kelCore::caseCompare(tokens[1], "true") == 0;
    if (!handled && kelCore::caseCompare(tokens[1], "false") != 0)
    {
      reportError_("Invalid argument to HandleRealtimeForwardCase: ", tokens[1]);
      return 1;
    }
    builder_.setRealtimeForwardCase(handled);
    return 0;
  }
  if (is("AllowableDelta"))
  {
    double delta = 0.0;
    // Zero is allowed, -1 is refused.
    if (!kelCore::isValidNumber(tokens[1], delta, true) || delta < 0.0)
    {
      reportError_("Invalid argument to AllowableDelta: ", tokens[1]);
      return 1;
    }
    builder_.setAllowableDelta(delta);
    return 0;
  }
  reportError_("Unrecognized token or invalid number of parameters: ", tokens[0]);
  return 1;
}

PstFileLoader::PstFileLoader(AbstractPstBuilder& builder)
  : builder_(builder)
{
}

int PstFileLoader::processTokens_(unsigned int, const std::vector<std::string>& tokens)
{
  // A name with a space needs quotes, or it arrives as two tokens and is refused.
  if (tokens.size() == 1)
  {
    builder_.loadPlaylist(resolvePath_(tokens[0]));
    return 0;
  }
  reportError_("Invalid number of parameters (" + std::to_string(tokens.size()) + "), expecting only 1 token.", "");
  return 1;
}

}
