#pragma once

#include <QRectF>
#include <string>
#include "core/time/TimeStamp.h"

namespace Ternelo2
{

/// One media entry of a playlist: the kind and file of the medium, how its own time maps to scenario
/// time, when it plays, and where its window goes and how it behaves. The placement setters mark
/// which parts of the position were given.
class MediaParameters
{
public:
  enum FileType
  {
    NO_TYPE = 0,
    AUDIO = 1,
    VIDEO = 2,
    IMAGE = 3
  };

  MediaParameters() = default;
  /// Sets the fields given; no part of the position is marked as set.
  MediaParameters(FileType fileType, const std::string& filename, const kelCore::TimeStamp& timeZero,
    const kelCore::TimeStamp& startTime, const kelCore::TimeStamp& stopTime, const QRectF& position, bool mute,
    bool displayDecorations, bool alwaysOnTop);

  FileType fileType() const { return fileType_; }
  void setFileType(FileType fileType) { fileType_ = fileType; }
  std::string filename() const { return filename_; }
  void setFilename(const std::string& filename) { filename_ = filename; }
  /// The scenario time of the start of the medium's own time.
  kelCore::TimeStamp timeZero() const { return timeZero_; }
  void setTimeZero(const kelCore::TimeStamp& time) { timeZero_ = time; }
  kelCore::TimeStamp startTime() const { return startTime_; }
  void setStartTime(const kelCore::TimeStamp& time) { startTime_ = time; }
  kelCore::TimeStamp stopTime() const { return stopTime_; }
  void setStopTime(const kelCore::TimeStamp& time) { stopTime_ = time; }
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  bool displayDecorations() const { return displayDecorations_; }
  void setDisplayDecorations(bool display) { displayDecorations_ = display; }
  bool alwaysOnTop() const { return alwaysOnTop_; }
  void setAlwaysOnTop(bool onTop) { alwaysOnTop_ = onTop; }
  bool realtimeForwardCase() const { return realtimeForwardCase_; }
  void setRealtimeForwardCase(bool handled) { realtimeForwardCase_ = handled; }
  /// The drift in seconds allowed before playback is corrected.
  double allowableDelta() const { return allowableDelta_; }
  void setAllowableDelta(double delta) { allowableDelta_ = delta; }

  QRectF position() const { return position_; }
  /// Moves the left edge, keeping the right one (as a rectangle's left edge moves); marks x as set.
  void setX(double x);
  /// Moves the top edge, keeping the bottom one; marks y as set.
  void setY(double y);
  void setWidth(double width);
  void setHeight(double height);
  /// Replaces the position; marks all of it as set.
  void setPosition(const QRectF& position);
  bool isXSet() const { return xSet_; }
  bool isYSet() const { return ySet_; }
  bool isWidthSet() const { return widthSet_; }
  bool isHeightSet() const { return heightSet_; }
  /// Whether any part of the position was given.
  bool isPositionSet() const { return xSet_ || ySet_ || widthSet_ || heightSet_; }

  /// The type from the name: a supported image, one of the audio suffixes (letter case counts), or
  /// else video.
  void guessFileType(const std::string& filename);
  /// Moves the window of an audio entry out of sight, without decorations; nothing for other types.
  void setAudioPosition();

private:
  FileType fileType_ = NO_TYPE;
  std::string filename_;
  kelCore::TimeStamp timeZero_;
  kelCore::TimeStamp startTime_;
  kelCore::TimeStamp stopTime_;
  QRectF position_{0.0, 0.0, 10.0, 10.0};
  bool xSet_ = false;
  bool ySet_ = false;
  bool widthSet_ = false;
  bool heightSet_ = false;
  bool mute_ = false;
  bool displayDecorations_ = true;
  bool alwaysOnTop_ = false;
  bool realtimeForwardCase_ = true;
  double allowableDelta_ = 1.0;
};

}
