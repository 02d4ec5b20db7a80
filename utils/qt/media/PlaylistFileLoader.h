#pragma once

#include <string>
#include <vector>
#include "utils/qt/media/AbstractFileLoader.h"
#include "utils/qt/media/MediaParameters.h"

namespace Ternelo2
{

class TmdBuilderAdapter;

/// Receives the content of a media playlist in file order.
class PlaylistBuilder
{
public:
  virtual ~PlaylistBuilder() = default;
  /// The playlist's "HideWhenNoMediaPlaying" value.
  virtual void setHideWhenNotPlaying(bool hide) = 0;
  /// One entry of each kind; the parameters live only for the call.
  virtual void loadAudio(const MediaParameters& parameters) = 0;
  virtual void loadVideo(const MediaParameters& parameters) = 0;
  virtual void loadImage(const MediaParameters& parameters) = 0;
  /// The resolved path of a bookmark file.
  virtual void loadBookmarks(const std::string& filename) = 0;
  /// The resolved path of a media description that an entry names, before the entry is built.
  virtual void notifyTmdFound(const std::string& filename) = 0;
};

/**
 * Reads a media playlist (".lst"): the keywords ReferenceYear and HideWhenNoMediaPlaying, media
 * entries ("audio", "video" or "image", the file or a media description, then name=value tags) and
 * bookmark files; keywords and tag names are compared without regard to letter case. An entry with
 * a bad tag, or whose description does not load cleanly, is reported and not built. The reference
 * year carries over to later files loaded with the same loader.
 */
class PlaylistFileLoader : public AbstractFileLoader
{
public:
  explicit PlaylistFileLoader(PlaylistBuilder& builder);

private:
  int processTokens_(unsigned int lineNumber, const std::vector<std::string>& tokens) override;

  /// Builds one entry of the type and hands it to the builder when every tag was good.
  int entry_(MediaParameters::FileType type, const std::vector<std::string>& tokens);
  int parseFileLine_(const std::vector<std::string>& tokens, MediaParameters& parameters) const;
  /// The media file of an entry, directly or through the media description it names.
  int resolvePossibleTmd_(const std::string& token, TmdBuilderAdapter& adapter) const;
  /// Applies one name=value tag to the entry.
  int tag_(const std::string& name, const std::string& value, MediaParameters& parameters) const;
  int time_(const std::string& value, const char* message, kelCore::TimeStamp& time) const;
  /// Reads a real number into the setter's part of the placement.
  static int placement_(const std::string& value, const char* message, MediaParameters& parameters,
    void (MediaParameters::*setter)(double));
  /// Reads an integer into the setter's flag: true for any value other than 0.
  static int flag_(const std::string& value, const char* message, MediaParameters& parameters,
    void (MediaParameters::*setter)(bool));

  int referenceYear_;
  PlaylistBuilder& builder_;
};

}
