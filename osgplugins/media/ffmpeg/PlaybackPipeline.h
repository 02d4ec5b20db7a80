#pragma once

#include <memory>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QTimer>

class QThread;

namespace FFmpeg
{

class AudioDecodeFilter;
class AudioDevice;
class AudioPlaybackSink;
class AudioResampleFilter;
class Clock;
class CodecContext;
class ConvertPixelFormatFilter;
class FormatContext;
class FormatContextSource;
class Frame;
class FrameSyncFilter;
class ThreadedAudio;
class ToQImageFilter;
class VideoDecodeFilter;

/**
 * Plays one media file on its own media clock: the source reads the file
 * ahead of the clock, the video stages decode, hold and convert its frames
 * to BGRA, and the frame due at the clock's time is handed out through
 * videoFrameReady (and, when asked for, as a picture through
 * videoImageReady). The sound is decoded, resampled to 44100 / rate
 * samples a second and played on the audio device, moved to the clock's
 * time whenever it drifts; it is silent at rates where it is not played
 * (other than 1 when only real-time sound is allowed, else outside 0.25 to
 * 4). Pausing keeps the position; a seek shows the picture at its target; a
 * negative rate plays backwards as a series of seeks. With threading on,
 * the source, the video stages and the sound output of a loaded file run on
 * a worker thread of their own, and the audio commands travel there as the
 * audio signals. The timers need an event loop in the thread that owns the
 * pipeline.
 */
class PlaybackPipeline : public QObject
{
  Q_OBJECT

public:
  enum MediaStatus
  {
    NoMedia = 0,
    InvalidMedia = 1,
    LoadedMedia = 2,
    EndOfMedia = 3
  };
  Q_ENUM(MediaStatus)
  enum PlaybackState
  {
    StoppedState = 0,
    PlayingState = 1
  };
  Q_ENUM(PlaybackState)
  enum LoadError
  {
    NoError = 0,
    OpenFileError = 1,
    VideoCodecError = 2,
    AudioCodecError = 3,
    NoSupportedCodecError = 4
  };
  Q_ENUM(LoadError)

  explicit PlaybackPipeline(QObject* parent = nullptr);
  ~PlaybackPipeline() override;

  MediaStatus mediaStatus() const { return mediaStatus_; }
  PlaybackState playbackState() const { return playbackState_; }
  LoadError lastLoadError() const { return lastLoadError_; }
  /// The video's size; invalid without video.
  QSize size() const;
  /// Seconds; 0 when nothing is open or the file does not tell its duration.
  double duration() const;
  /// The clock's time, kept within the file.
  double mediaTime() const;
  double volume() const { return volume_; }
  QString audioCodecName() const { return audioCodecName_; }
  QString videoCodecName() const { return videoCodecName_; }
  double playbackRate() const { return playbackRate_; }
  bool audioOnlyInRealTime() const { return audioOnlyInRealTime_; }
  bool hasValidAudio() const { return audioCodecContext_ != nullptr; }
  bool hasValidVideo() const { return videoCodecContext_ != nullptr; }
  double bufferDuration() const { return bufferDuration_; }
  bool isQImageOutputEnabled() const { return qImageOutputEnabled_; }
  bool isThreadingEnabled() const { return threadingEnabled_; }

public slots:
  LoadError loadFile(const QString& filename, bool videoOnly);
  LoadError loadFile(const QString& filename);
  /// Releases the file and every stage: 0.
  int close();
  /// 0 when playing or started; 1 when there is nothing to play at this time and rate.
  int play();
  /// Seconds from the start, kept within the file: 0 done or nothing to do; 1 refused.
  int seek(double mediaTime);
  /// Pauses at the current position: 0.
  int stop();
  void setBufferDuration(double bufferDuration) { bufferDuration_ = bufferDuration; }
  /// Kept within 0 to 1.
  void setVolume(double volume);
  /// A multiple of real time; negative plays backwards.
  void setPlaybackRate(double rate);
  void setAudioOnlyInRealTime(bool audioOnlyInRealTime);
  void setQImageOutputEnabled(bool enableIt);
  /// Takes effect at the next loadFile.
  void setThreadingEnabled(bool enableIt) { threadingEnabled_ = enableIt; }
  /// Where the sound is played (the system's default output unless set); takes effect at the next loadFile.
  void setAudioDevice(std::shared_ptr<const AudioDevice> device) { audioDevice_ = std::move(device); }

signals:
  void videoFrameReady(std::shared_ptr<FFmpeg::Frame> frame);
  void mediaStatusChanged(FFmpeg::PlaybackPipeline::MediaStatus mediaStatus);
  void playbackStateChanged(FFmpeg::PlaybackPipeline::PlaybackState playbackState);
  void videoImageReady(QSharedPointer<QImage> image);
  // The audio commands to the worker thread's sound output.
  void audioStarted();
  void audioStopped();
  void audioPaused();
  void audioSynchronized(double time);
  void audioVolumeChanged(double volume);
  void audioPlaybackRateChanged(double rate);

private slots:
  void readMoreData_();
  void pushNextVideoFrame_();
  void clearSeekPending_() { seekPending_ = false; }

private:
  void setMediaStatus_(MediaStatus status);
  void setPlaybackState_(PlaybackState state);
  int play_();
  int seek_(double time);
  void setPlaybackRate_(double rate);
  /// Whether sound is played at the rate.
  bool isValidAudioRate_(double rate) const;
  /// Makes the sound's stages and connects them to the source.
  void createAudio_();
  /// Whether the clock has passed the end of a file that tells its duration.
  bool pastEnd_(double time) const;

  std::unique_ptr<FormatContext> formatContext_;
  std::unique_ptr<CodecContext> videoCodecContext_;
  QString videoCodecName_;
  std::unique_ptr<CodecContext> audioCodecContext_;
  QString audioCodecName_;
  // With a worker thread the source and the video stages live on it, and it deletes them as it
  // finishes: close lets go of them before it stops the thread.
  std::unique_ptr<FormatContextSource> source_;
  std::unique_ptr<VideoDecodeFilter> videoDecodeFilter_;
  std::unique_ptr<FrameSyncFilter> frameSyncFilter_;
  std::unique_ptr<ConvertPixelFormatFilter> convertFilter_;
  std::unique_ptr<ToQImageFilter> imageFilter_;
  std::unique_ptr<AudioDecodeFilter> audioDecodeFilter_;
  std::unique_ptr<AudioResampleFilter> resampleFilter_;
  /// The sound output when there is no worker thread.
  std::unique_ptr<AudioPlaybackSink> audioSink_;
  std::shared_ptr<const AudioDevice> audioDevice_;
  QTimer readAheadTimer_;
  QTimer videoTimer_;
  Clock* clock_;
  double volume_ = 1.0;
  MediaStatus mediaStatus_ = NoMedia;
  PlaybackState playbackState_ = StoppedState;
  double playbackRate_ = 1.0;
  bool audioOnlyInRealTime_ = true;
  double bufferDuration_ = 3.0;
  bool qImageOutputEnabled_ = false;
  bool threadingEnabled_ = true;
  std::unique_ptr<QThread> workerThread_;
  bool seekPending_ = false;
  LoadError lastLoadError_ = NoError;
};

}
