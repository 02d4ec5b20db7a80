#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

class QWidget;
namespace osg
{
class Node;
}

namespace Ternelo2
{

/// A playable medium loaded from a URL: its status (the numbers of the media status values: 1 no
/// media, 2 loading, 3 loaded, 7 end of media, 8 invalid media), size and duration, the playback
/// slots, and the signals of errors, loading, the end of the medium and the start of playing.
class MediaFile : public QObject
{
  Q_OBJECT

public:
  /// Why a medium cannot be played.
  enum Error
  {
    NO_ERROR = 0,
    RESOURCE_ERROR = 1,
    /// The medium holds nothing that can be played.
    FORMAT_ERROR = 2
  };
  Q_ENUM(Error)

  explicit MediaFile(QObject* parent);

  virtual void setMedia(const QUrl& url) = 0;
  virtual int mediaStatus() const = 0;
  virtual QWidget* outputWidget() const = 0;
  virtual osg::Node* outputNode() const = 0;
  virtual double duration() const = 0;
  virtual bool hasDuration() const = 0;
  virtual bool isLoadingComplete() const = 0;
  virtual QSize nativeSize() const = 0;

public slots:
  virtual int seekTo(double position, double allowedDelta) = 0;
  virtual void setPlaybackRate(double multipleOfRealtime) = 0;
  virtual void setMuted(bool muted) = 0;
  virtual void setVolume(int volume) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void show() = 0;

signals:
  void error(Ternelo2::MediaFile::Error error);
  void loadingComplete();
  void endOfMedia();
  void mediaPlaying(QWidget* outputWidget);
};

}
