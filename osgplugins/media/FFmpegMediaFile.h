#pragma once

#include <QString>
#include "osgplugins/media/ffmpeg/PlaybackPipeline.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{

/**
 * A medium played by the playback pipeline. Setting the media loads it and
 * reports what cannot be played; loading is complete as soon as that
 * returns, whatever the result. Where the pictures go is the derived
 * class's. The errors are RESOURCE_ERROR (the file cannot be opened or becomes
 * invalid) and FORMAT_ERROR (no stream can be played).
 */
class FFmpegMediaFile : public MediaFile
{
  Q_OBJECT

public:
  explicit FFmpegMediaFile(QObject* parent = nullptr);

  void setMedia(const QUrl& url) override;
  /// The numbers of the media status: 1 no media, 3 loaded, 7 end of media, 8 invalid.
  int mediaStatus() const override;
  double duration() const override;
  bool hasDuration() const override;
  bool isLoadingComplete() const override { return pipeline_ != nullptr; }
  /// The media's file name; empty when it cannot be played.
  const QString& title() const { return title_; }
  /// The video's size; 320 × 240 before any media.
  QSize nativeSize() const override;

  /// Both take effect at the next setMedia.
  void setThreadingEnabled(bool enabled) { threadingEnabled_ = enabled; }
  void setProcessAudio(bool processAudio) { processAudio_ = processAudio; }
  void setAudioOnlyInRealTime(bool audioOnlyInRealTime);

public slots:
  /// Seeks unless the media stands within the allowed distance of the position already: 0; 1 refused.
  int seekTo(double position, double allowedDelta) override;
  void setPlaybackRate(double multipleOfRealtime) override;
  void setMuted(bool muted) override;
  void setVolume(int volume) override;
  void play() override;
  /// Keeps the position.
  void pause() override;
  void show() override;

protected:
  /// Connects the loaded pipeline's pictures to the output.
  virtual void attachOutput_(FFmpeg::PlaybackPipeline& pipeline) = 0;

private slots:
  void processMediaStatusChange_(FFmpeg::PlaybackPipeline::MediaStatus mediaStatus);

private:
  void applyVolume_();

  QString title_;
  FFmpeg::PlaybackPipeline* pipeline_ = nullptr;
  int volume_ = 100;
  bool muted_ = false;
  bool threadingEnabled_ = true;
  bool processAudio_ = true;
  bool audioOnlyInRealTime_ = true;
};

}
