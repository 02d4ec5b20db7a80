/*
 * Turns the token lines of a playlist into calls on a builder. processTokens_ picks the case by
 * keyword and token count; a media line goes on to entry_, where parseFileLine_ fills the
 * parameters first from the file or its description, then from the tags, before the builder gets
 * them. A failure is reported where it is found and passed up as a nonzero result. referenceYear_
 * carries over from line to line, so a ReferenceYear line must stand before the times it is meant
 * for.
 */
#include "utils/qt/media/PlaylistFileLoader.h"

#include "core/text/FileUtils.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "utils/qt/media/TmdFileLoader.h"

namespace Ternelo2
{

namespace
{

bool isKeyword(const std::string& token, const char* keyword)
{
  return kelCore::caseCompare(token, keyword) == 0;
}

}

int PlaylistFileLoader::placement_(const std::string& value, const char* message, MediaParameters& parameters,
  void (MediaParameters::*setter)(double))
{
  double number = 0.0;
  // The setter runs only after a good parse, so a bad value changes nothing: "+4" sets 4.0, while
  // "0x10" is reported.
  if (!kelCore::isValidNumber(value, number, true))
  {
    reportError_(message, value);
    return 1;
  }
  (parameters.*setter)(number);
  return 0;
}

int PlaylistFileLoader::flag_(const std::string& value, const char* message, MediaParameters& parameters,
  void (MediaParameters::*setter)(bool))
{
  int32_t number = 0;
  // The value must be an integer, not a word: "mute=2" gives true and "mute=loud" is an error.
  if (!kelCore::isValidNumber(value, number, true))
  {
    reportError_(message, value);
    return 1;
  }
  (parameters.*setter)(number != 0);
  return 0;
}

// Until a ReferenceYear line is read, times count from the year in which the loader was
// constructed. The builder is held by reference and must outlive the loader.
PlaylistFileLoader::PlaylistFileLoader(PlaylistBuilder& builder)
  : referenceYear_(kelCore::currentYear()), builder_(builder)
{
}

int PlaylistFileLoader::processTokens_(unsigned int, const std::vector<std::string>& tokens)
{
  const std::string& keyword = tokens[0];
  // The token count is part of the match, so "ReferenceYear 2019 extra" falls through to the
  // unrecognized report at the end.
  if (tokens.size() == 2 && isKeyword(keyword, "ReferenceYear"))
    return readReferenceYear_(tokens[1], referenceYear_);
  if (tokens.size() == 2 && isKeyword(keyword, "HideWhenNoMediaPlaying"))
  {
    if (tokens[1] != "0" && tokens[1] != "1")
    {
      reportError_("Invalid hideWhenNoMediaPlaying: ", tokens[1] + "; expected 0 or 1.");
      return 1;
    }
    builder_.setHideWhenNotPlaying(tokens[1] == "1");
    return 0;
  }
  if (tokens.size() >= 2)
  {
    const bool audio = isKeyword(keyword, "audio");
    const bool video = isKeyword(keyword, "video");
    if (audio || video || isKeyword(keyword, "image"))
    {
      // The builder hears of the description before it is read, so the call comes even if the
      // description then fails to load and no entry follows.
      if (kelCore::getExtension(tokens[1], true) == ".tmd")
        builder_.notifyTmdFound(resolvePath_(tokens[1]));
      return entry_(audio ? MediaParameters::AUDIO : video ? MediaParameters::VIDEO : MediaParameters::IMAGE, tokens);
    }
    if (isKeyword(keyword, "bookmark"))
    {
      // Further tokens on a bookmark line are ignored.
      builder_.loadBookmarks(resolvePath_(tokens[1]));
      return 0;
    }
  }
  reportError_("Unrecognized token or invalid number of parameters: ", keyword);
  return 1;
}

int PlaylistFileLoader::entry_(MediaParameters::FileType type, const std::vector<std::string>& tokens)
{
  MediaParameters parameters;
  parameters.setFileType(type);
  // One bad tag drops the whole entry, since the builder is called only after a zero result.
  if (parseFileLine_(tokens, parameters) != 0)
    return 1;
  if (type == MediaParameters::AUDIO)
    builder_.loadAudio(parameters);
  else if (type == MediaParameters::VIDEO)
    builder_.loadVideo(parameters);
  else
    builder_.loadImage(parameters);
  return 0;
}

int PlaylistFileLoader::parseFileLine_(const std::vector<std::string>& tokens, MediaParameters& parameters) const
{
  // For a plain media file just the filename gets set, and the adapter's defaults supply the rest,
  // such as an allowable delta of 1.0.
  TmdBuilderAdapter adapter;
  if (resolvePossibleTmd_(tokens[1], adapter) != 0)
    return 1;
  // These values come before the tags so that a tag can override them. With MediaStartTime 100 and
  // startTime=150, time zero stays at 100 and the start becomes 150.
  parameters.setTimeZero(adapter.startTime());
  parameters.setStartTime(adapter.startTime());
  parameters.setFilename(adapter.filename());
  parameters.setRealtimeForwardCase(adapter.realtimeForwardCase());
  parameters.setAllowableDelta(adapter.allowableDelta());
  int failed = 0;
  for (size_t index = 2; index < tokens.size(); ++index)
  {
    std::string name;
    std::string value;
    // A token that does not split into name and value is skipped without failing the entry. The
    // loop goes on after a bad tag, so each bad tag on the line is reported.
    if (kelCore::getNameAndValueFromToken(tokens[index], name, value).empty())
      failed |= tag_(name, value, parameters);
  }
  return failed;
}

int PlaylistFileLoader::resolvePossibleTmd_(const std::string& token, TmdBuilderAdapter& adapter) const
{
  const std::string path = resolvePath_(token);
  if (kelCore::getExtension(path, true) != ".tmd")
  {
    adapter.setMediaFilename(path);
    return 0;
  }
  // The description gets a loader with a reference year of its own, so the playlist's
  // ReferenceYear does not apply to MediaStartTime.
  TmdFileLoader description(adapter);
  // Names inside the description then get the same fallback search as names in the playlist.
  description.setFallbackFileSearch(fallbackFileSearch());
  if (description.loadFile(path) != 0)
  {
    reportError_("Unable to load TMD file: ", path);
    return 1;
  }
  return 0;
}

int PlaylistFileLoader::time_(const std::string& value, const char* message, kelCore::TimeStamp& time) const
{
  // Parsing goes into a local so that the caller's time stays as it was on failure.
  kelCore::TimeStamp read;
  if (parseTimeToken_(value, read, referenceYear_) != 0)
  {
    reportError_(message, value);
    return 1;
  }
  time = read;
  return 0;
}

int PlaylistFileLoader::tag_(const std::string& name, const std::string& value, MediaParameters& parameters) const
{
  if (isKeyword(name, "startTime"))
  {
    kelCore::TimeStamp start;
    if (time_(value, "Invalid startTime argument: ", start) != 0)
      return 1;
    parameters.setStartTime(start);
    // Only a time zero that is still unset follows the tag. In "startTime=10 startTime=20" the
    // first sets time zero to 10, and the second moves just the start to 20.
    if (parameters.timeZero() == kelCore::TimeStamp())
      parameters.setTimeZero(start);
    return 0;
  }
  if (isKeyword(name, "stopTime"))
  {
    kelCore::TimeStamp stop;
    if (time_(value, "Invalid stopTime argument: ", stop) != 0)
      return 1;
    parameters.setStopTime(stop);
    return 0;
  }
  // Tags take effect in the order written, which matters here because setX moves the left edge:
  // "width=1 x=-400" ends with a width of 401.
  if (isKeyword(name, "x"))
    return placement_(value, "Invalid x argument: ", parameters, &MediaParameters::setX);
  if (isKeyword(name, "y"))
    return placement_(value, "Invalid y argument: ", parameters, &MediaParameters::setY);
  if (isKeyword(name, "width"))
    return placement_(value, "Invalid width argument: ", parameters, &MediaParameters::setWidth);
  if (isKeyword(name, "height"))
    return placement_(value, "Invalid height argument: ", parameters, &MediaParameters::setHeight);
  if (isKeyword(name, "mute"))
    return flag_(value, "Invalid mute argument: ", parameters, &MediaParameters::setMute);
  if (isKeyword(name, "displayDecorations"))
    return flag_(value, "Invalid displayDecorations argument: ", parameters, &MediaParameters::setDisplayDecorations);
  if (isKeyword(name, "alwaysOnTop"))
    return flag_(value, "Invalid alwaysOnTop argument: ", parameters, &MediaParameters::setAlwaysOnTop);
  reportError_("Unrecognized tag: ", name);
  return 1;
}

}
