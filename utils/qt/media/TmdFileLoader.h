#pragma once

#include <string>
#include "core/time/TimeStamp.h"
#include "utils/qt/media/AbstractFileLoader.h"

namespace Ternelo2
{

/// Receives the values of a media description.
class TmdBuilder
{
public:
  virtual ~TmdBuilder() = default;
  /// The resolved path of the media file.
  virtual void setMediaFilename(const std::string& filename) = 0;
  /// The scenario time at which the medium's own time starts.
  virtual void setStartTime(kelCore::TimeStamp& time) = 0;
  virtual void setRealtimeForwardCase(bool handled) = 0;
  /// The drift in seconds allowed before playback is corrected, never negative.
  virtual void setAllowableDelta(double delta) = 0;
};

/// Keeps the values of a media description.
class TmdBuilderAdapter : public TmdBuilder
{
public:
  void setMediaFilename(const std::string& filename) override { filename_ = filename; }
  void setStartTime(kelCore::TimeStamp& time) override { startTime_ = time; }
  void setRealtimeForwardCase(bool handled) override { realtimeForwardCase_ = handled; }
  void setAllowableDelta(double delta) override { allowableDelta_ = delta; }

  std::string filename() const { return filename_; }
  kelCore::TimeStamp startTime() const { return startTime_; }
  bool realtimeForwardCase() const { return realtimeForwardCase_; }
  double allowableDelta() const { return allowableDelta_; }

private:
  std::string filename_;
  kelCore::TimeStamp startTime_;
  bool realtimeForwardCase_ = true;
  double allowableDelta_ = 1.0;
};

/// Reads a media description (".tmd"): the keywords ReferenceYear, MediaFileName, MediaStartTime,
/// HandleRealtimeForwardCase and AllowableDelta, each with one value, letter case ignored.
class TmdFileLoader : public AbstractFileLoader
{
public:
  explicit TmdFileLoader(TmdBuilder& builder);

private:
  int processTokens_(unsigned int lineNumber, const std::vector<std::string>& tokens) override;

  int referenceYear_;
  TmdBuilder& builder_;
};

/// Receives the playlists that a list of playlists names.
class AbstractPstBuilder
{
public:
  virtual ~AbstractPstBuilder() = default;
  /// The resolved path of one playlist.
  virtual void loadPlaylist(const std::string& filename) = 0;
};

/// Reads a list of playlists (".pst"): one playlist name per line.
class PstFileLoader : public AbstractFileLoader
{
public:
  explicit PstFileLoader(AbstractPstBuilder& builder);

private:
  int processTokens_(unsigned int lineNumber, const std::vector<std::string>& tokens) override;

  AbstractPstBuilder& builder_;
};

}
