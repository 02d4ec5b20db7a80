/*
 * Holds one media entry's settings, guesses its type from the file name and places its window. The
 * placement setters change the rectangle and its set flags together, so isPositionSet can tell
 * given values from defaults.
 */
#include "utils/qt/media/MediaParameters.h"

#include <QFileInfo>
#include <QStringList>
#include "utils/qt/media/ImageFile.h"

namespace Ternelo2
{

MediaParameters::MediaParameters(FileType fileType, const std::string& filename, const kelCore::TimeStamp& timeZero,
  const kelCore::TimeStamp& startTime, const kelCore::TimeStamp& stopTime, const QRectF& position, bool mute,
  bool displayDecorations, bool alwaysOnTop)
  : fileType_(fileType),
    filename_(filename),
    timeZero_(timeZero),
    startTime_(startTime),
    stopTime_(stopTime),
    position_(position),
    mute_(mute),
    displayDecorations_(displayDecorations),
    alwaysOnTop_(alwaysOnTop)
{
}

void MediaParameters::setX(double x)
{
  // setLeft keeps the right edge, so the width changes: the default rectangle moved to x = -400
  // becomes 410 wide.
  position_.setLeft(x);
  xSet_ = true;
}

void MediaParameters::setY(double y)
{
  position_.setTop(y);
  ySet_ = true;
}

void MediaParameters::setWidth(double width)
{
  position_.setWidth(width);
  widthSet_ = true;
}

void MediaParameters::setHeight(double height)
{
  position_.setHeight(height);
  heightSet_ = true;
}

void MediaParameters::setPosition(const QRectF& position)
{
  position_ = position;
  xSet_ = ySet_ = widthSet_ = heightSet_ = true;
}

void MediaParameters::guessFileType(const std::string& filename)
{
  static const QStringList audioSuffixes{"aiff", "aifc", "audio", "au", "m4a", "mp3", "wav", "wma"};
  const QString name = QString::fromStdString(filename);
  // Images are tested first, and video is the fallback: "a.mp3" is audio, but "a.MP3" becomes
  // video.
  if (ImageFile::supportsFile(name))
    fileType_ = IMAGE;
  else if (audioSuffixes.contains(QFileInfo(name).suffix(), Qt::CaseSensitive))
    fileType_ = AUDIO;
  else
    fileType_ = VIDEO;
}

void MediaParameters::setAudioPosition()
{
  if (fileType_ != AUDIO)
    return;
  // The size must follow the corner, since setX and setY stretch the rectangle; setWidth then
  // brings the right edge to -399.
  setX(-400.0);
  setY(-40.0);
  setWidth(1.0);
  setHeight(1.0);
  displayDecorations_ = false;
}

}
