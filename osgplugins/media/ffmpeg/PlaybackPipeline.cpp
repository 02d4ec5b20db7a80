/*
 * Plays a media file by chaining a packet source, decoders, a frame queue, converters and a sound
 * sink with Qt signals, paced by one clock. Loading builds the chain, partly on a worker thread
 * when threading is on, and seeks to the start. While playing, one timer has the source read ahead
 * of the clock; another releases due pictures, keeps the sound in step and notices when the clock
 * leaves the file. Seeks resume or halt playback as it was before. Closing must end the thread
 * before the contexts go.
 */
#include "osgplugins/media/ffmpeg/PlaybackPipeline.h"

#include <algorithm>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "core/text/RegularFile.h"
#include "osgplugins/media/ffmpeg/AudioDecodeFilter.h"
#include "osgplugins/media/ffmpeg/AudioPlaybackSink.h"
#include "osgplugins/media/ffmpeg/AudioResampleFilter.h"
#include "osgplugins/media/ffmpeg/Clock.h"
#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/ConvertPixelFormatFilter.h"
#include "osgplugins/media/ffmpeg/FormatContext.h"
#include "osgplugins/media/ffmpeg/FormatContextSource.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/FrameSyncFilter.h"
#include "osgplugins/media/ffmpeg/Packet.h"
#include "osgplugins/media/ffmpeg/ThreadedAudio.h"
#include "osgplugins/media/ffmpeg/ToQImageFilter.h"
#include "osgplugins/media/ffmpeg/VideoDecodeFilter.h"

extern "C" {
#include <libavutil/log.h>
}

namespace FFmpeg
{
namespace
{

/// A private, opened copy of the stream's codec context; null when there is none or it does not open.
std::unique_ptr<CodecContext> openedCopy(const FormatContext& formatContext, int stream, bool& failed)
{
  // Tells a copy that would not open from a stream without a codec context, as both give null.
  failed = false;
  const CodecContext* context =
    stream >= 0 && stream < formatContext.numStreams() ? formatContext.codecContext(static_cast<unsigned>(stream)) : nullptr;
  if (!context)
    return nullptr;
  std::unique_ptr<CodecContext> copy(context->createCopy());
  if (copy->open() != 0)
  {
    failed = true;
    return nullptr;
  }
  return copy;
}

QString codecNameOf(const FormatContext& formatContext, int stream)
{
  return stream < 0 ? QString() : QString::fromStdString(formatContext.codecName(static_cast<unsigned>(stream)));
}

/// The sink always plays 44100 samples a second, so the sound at the rate is resampled to 44100 / rate.
int outputRateFor(double playbackRate)
{
  // At rate 2.0 this gives 22050 samples for each second of sound, which the sink plays in half a
  // second; at 0.5 it gives 88200, which last two. The rate must not be zero: callers pass one
  // that isValidAudioRate_() accepted, or 1.0.
  return static_cast<int>(44100.0 / playbackRate);
}

/// How far the sound may drift from the clock before it is moved.
constexpr double AUDIO_SYNC_TOLERANCE = 0.1;

}

PlaybackPipeline::PlaybackPipeline(QObject* parent)
  : QObject(parent), formatContext_(new FormatContext), readAheadTimer_(this), videoTimer_(this), clock_(new Clock(this))
{
  readAheadTimer_.setInterval(25);
  videoTimer_.setInterval(16);
  connect(&readAheadTimer_, &QTimer::timeout, this, &PlaybackPipeline::readMoreData_);
  connect(&videoTimer_, &QTimer::timeout, this, &PlaybackPipeline::pushNextVideoFrame_);
  // Qt can carry these types in queued signals between threads only once they are registered under
  // the names the signals use.
  qRegisterMetaType<std::shared_ptr<FFmpeg::Frame>>("std::shared_ptr<FFmpeg::Frame>");
  qRegisterMetaType<std::shared_ptr<FFmpeg::Packet>>("std::shared_ptr<FFmpeg::Packet>");
  qRegisterMetaType<FFmpeg::PlaybackPipeline::MediaStatus>("FFmpeg::PlaybackPipeline::MediaStatus");
  av_log_set_level(AV_LOG_FATAL);
}

PlaybackPipeline::~PlaybackPipeline()
{
  close();
}

QSize PlaybackPipeline::size() const
{
  return videoCodecContext_ ? QSize(videoCodecContext_->width(), videoCodecContext_->height()) : QSize();
}

double PlaybackPipeline::duration() const
{
  return formatContext_->duration();
}

double PlaybackPipeline::mediaTime() const
{
  // The clock can run past either end before a tick stops it. With a duration of 10 seconds, 10.02
  // gives 10 and -0.01 gives 0; without a known duration only the lower bound holds.
  const double time = std::max(0.0, clock_->now());
  return formatContext_->hasDuration() ? std::min(time, duration()) : time;
}

bool PlaybackPipeline::pastEnd_(double time) const
{
  // The end itself counts as past it; a file of unknown duration has no end to pass.
  return formatContext_->hasDuration() && time >= duration();
}

PlaybackPipeline::LoadError PlaybackPipeline::loadFile(const QString& filename)
{
  return loadFile(filename, false);
}

PlaybackPipeline::LoadError PlaybackPipeline::loadFile(const QString& filename, bool videoOnly)
{
  close();
  // The media library opens the file itself: what is no regular file (a FIFO would hold it) is refused here,
  // as a file that does not open.
  if (!kelCore::RegularFileStream(QFile::encodeName(filename).toStdString()).is_open() ||
      formatContext_->open(filename.toUtf8().toStdString()) != 0)
    return lastLoadError_ = OpenFileError;

  const int audioStream = formatContext_->findBestStream(AVMEDIA_TYPE_AUDIO);
  const int videoStream = formatContext_->findBestStream(AVMEDIA_TYPE_VIDEO);
  audioCodecName_ = codecNameOf(*formatContext_, audioStream);
  videoCodecName_ = codecNameOf(*formatContext_, videoStream);
  bool videoFailed = false;
  bool audioFailed = false;
  videoCodecContext_ = openedCopy(*formatContext_, videoStream, videoFailed);
  if (!videoOnly)
    audioCodecContext_ = openedCopy(*formatContext_, audioStream, audioFailed);

  // Made without a parent, as Qt does not move an object that has one to another thread.
  source_ = std::make_unique<FormatContextSource>(*formatContext_);
  // After the end there is nothing left to read ahead; play_() starts the timer again.
  connect(source_.get(), &FormatContextSource::endOfFileReached, &readAheadTimer_, &QTimer::stop);
  connect(source_.get(), &FormatContextSource::seekCompleted, this, &PlaybackPipeline::clearSeekPending_);
  if (threadingEnabled_)
  {
    workerThread_ = std::make_unique<QThread>();
    workerThread_->setObjectName(QString("%1 Decoder").arg(QFileInfo(filename).fileName()));
    connect(workerThread_.get(), &QThread::finished, source_.get(), &QObject::deleteLater);
    source_->moveToThread(workerThread_.get());
  }

  if (videoCodecContext_)
  {
    videoDecodeFilter_ = std::make_unique<VideoDecodeFilter>(*videoCodecContext_);
    frameSyncFilter_ = std::make_unique<FrameSyncFilter>(*videoCodecContext_);
    convertFilter_ = std::make_unique<ConvertPixelFormatFilter>(*videoCodecContext_, AV_PIX_FMT_BGRA);
    imageFilter_ = std::make_unique<ToQImageFilter>();
    connect(source_.get(), &FormatContextSource::videoPacketReady, videoDecodeFilter_.get(), &VideoDecodeFilter::processPacket);
    connect(source_.get(), &FormatContextSource::aboutToSeek, videoDecodeFilter_.get(), &VideoDecodeFilter::prepareForSeek);
    // Slots of one signal run in the order they were connected, and these stages share a thread.
    // completeSeek therefore comes before sendFrameAt below, and frames the decoder still hands
    // over are queued when the picture is chosen.
    connect(source_.get(), &FormatContextSource::seekCompleted, videoDecodeFilter_.get(), &VideoDecodeFilter::completeSeek);
    connect(videoDecodeFilter_.get(), &VideoDecodeFilter::videoFrameReady, frameSyncFilter_.get(), &FrameSyncFilter::queueFrame);
    connect(source_.get(), &FormatContextSource::aboutToSeek, frameSyncFilter_.get(), &FrameSyncFilter::clear);
    connect(source_.get(), &FormatContextSource::seekCompleted, frameSyncFilter_.get(), &FrameSyncFilter::sendFrameAt);
    connect(frameSyncFilter_.get(), &FrameSyncFilter::frameReadyToProcess, convertFilter_.get(),
            QOverload<std::shared_ptr<Frame>>::of(&ConvertPixelFormatFilter::convert));
    connect(convertFilter_.get(), &ConvertPixelFormatFilter::convertedFrameReady, this, &PlaybackPipeline::videoFrameReady);
    connect(convertFilter_.get(), &ConvertPixelFormatFilter::convertedFrameReady, imageFilter_.get(), &ToQImageFilter::createImage);
    connect(imageFilter_.get(), &ToQImageFilter::imageReady, this, &PlaybackPipeline::videoImageReady);
    imageFilter_->setEnabled(qImageOutputEnabled_);
    if (threadingEnabled_)
    {
      // The image filter stays on the pipeline's thread, like the audio decoder and the resampler,
      // so their settings can be changed by plain calls.
      for (QObject* stage : std::initializer_list<QObject*>{videoDecodeFilter_.get(), frameSyncFilter_.get(), convertFilter_.get()})
      {
        connect(workerThread_.get(), &QThread::finished, stage, &QObject::deleteLater);
        stage->moveToThread(workerThread_.get());
      }
    }
  }

  if (audioCodecContext_)
    createAudio_();

  // Started last, so that createAudio is already connected to the thread's started signal and no
  // stage runs while it is being wired.
  if (threadingEnabled_)
    workerThread_->start(QThread::InheritPriority);

  clock_->synchronizeToTime(0.0);
  setPlaybackState_(StoppedState);
  // Must come before seek_(), which refuses to work without loaded media.
  setMediaStatus_(LoadedMedia);
  // Comes before the single codec errors: a file whose only stream fails to open gives
  // NoSupportedCodecError, while VideoCodecError means that the sound did open.
  if (!videoCodecContext_ && !audioCodecContext_)
    return lastLoadError_ = NoSupportedCodecError;
  // Brings up the first picture without playing: the seek ends in sendFrameAt, and the stopped
  // state is kept.
  seek_(0.0);
  if (audioFailed)
    return lastLoadError_ = AudioCodecError;
  return lastLoadError_ = videoFailed ? VideoCodecError : NoError;
}

void PlaybackPipeline::createAudio_()
{
  // At a rate without sound the chain is still built, with processing switched off and the output
  // format of rate 1.0, so that setPlaybackRate_() can switch it on later.
  const bool playable = isValidAudioRate_(playbackRate_);
  audioDecodeFilter_ = std::make_unique<AudioDecodeFilter>(*audioCodecContext_);
  audioDecodeFilter_->setProcessingData(playable);
  resampleFilter_ = std::make_unique<AudioResampleFilter>(*audioCodecContext_);
  resampleFilter_->setOutputFormat(true, AV_SAMPLE_FMT_S16, outputRateFor(playable ? playbackRate_ : 1.0));
  connect(source_.get(), &FormatContextSource::audioPacketReady, audioDecodeFilter_.get(), &AudioDecodeFilter::processAudioPacket);
  connect(source_.get(), &FormatContextSource::aboutToSeek, audioDecodeFilter_.get(), &AudioDecodeFilter::prepareForSeek);
  connect(audioDecodeFilter_.get(), &AudioDecodeFilter::audioFrameReady, resampleFilter_.get(), &AudioResampleFilter::resampleFrame);
  connect(source_.get(), &FormatContextSource::aboutToSeek, resampleFilter_.get(), &AudioResampleFilter::flush);
  if (threadingEnabled_)
  {
    // Held by no member: the pipeline talks to it by signals alone, and the thread's end deletes
    // it.
    auto* audio = new ThreadedAudio(audioDevice_);
    audio->moveToThread(workerThread_.get());
    connect(resampleFilter_.get(), &AudioResampleFilter::rawAudioReady, audio, &ThreadedAudio::bufferAudioData);
    connect(source_.get(), &FormatContextSource::aboutToSeek, audio, &ThreadedAudio::stop);
    connect(this, &PlaybackPipeline::audioStarted, audio, &ThreadedAudio::play);
    connect(this, &PlaybackPipeline::audioStopped, audio, &ThreadedAudio::stop);
    connect(this, &PlaybackPipeline::audioPaused, audio, &ThreadedAudio::pause);
    connect(this, &PlaybackPipeline::audioVolumeChanged, audio, &ThreadedAudio::setVolume);
    connect(this, &PlaybackPipeline::audioPlaybackRateChanged, audio, &ThreadedAudio::setPlaybackRate);
    connect(this, &PlaybackPipeline::audioSynchronized, audio, &ThreadedAudio::synchronize);
    connect(workerThread_.get(), &QThread::started, audio, &ThreadedAudio::createAudio);
    connect(workerThread_.get(), &QThread::finished, audio, &QObject::deleteLater);
    // Reach the sink once the thread has made it.
    emit audioVolumeChanged(volume_);
    if (playable)
      emit audioPlaybackRateChanged(playbackRate_);
  }
  else
  {
    audioSink_ = std::make_unique<AudioPlaybackSink>(nullptr, audioDevice_);
    audioSink_->setFormat(true, AudioPlaybackSink::SignedInt16, 44100);
    audioSink_->setVolume(volume_);
    if (playable)
      audioSink_->setPlaybackRate(playbackRate_);
    connect(resampleFilter_.get(), &AudioResampleFilter::rawAudioReady, audioSink_.get(), &AudioPlaybackSink::bufferAudioData);
    connect(source_.get(), &FormatContextSource::aboutToSeek, audioSink_.get(), &AudioPlaybackSink::stop);
  }
}

int PlaybackPipeline::close()
{
  stop();
  // Set without a signal, so that the change to NoMedia below always counts as one and is
  // announced, even if nothing was loaded.
  mediaStatus_ = EndOfMedia;
  if (workerThread_)
  {
    // What lives on the thread is deleted by the thread as it finishes (deleteLater on finished).
    source_.release();
    videoDecodeFilter_.release();
    frameSyncFilter_.release();
    convertFilter_.release();
    workerThread_->quit();
    // The source and the frame queue keep references to the format and codec contexts, so the
    // thread must have deleted them before those go below.
    workerThread_->wait();
    workerThread_.reset();
  }
  convertFilter_.reset();
  frameSyncFilter_.reset();
  videoDecodeFilter_.reset();
  source_.reset();
  audioSink_.reset();
  resampleFilter_.reset();
  audioDecodeFilter_.reset();
  imageFilter_.reset();
  audioCodecContext_.reset();
  videoCodecContext_.reset();
  audioCodecName_.clear();
  videoCodecName_.clear();
  const int result = formatContext_->close();
  seekPending_ = false;
  setMediaStatus_(NoMedia);
  setPlaybackState_(StoppedState);
  return result;
}

int PlaybackPipeline::play()
{
  // seek_() calls play_() directly, because it must restart reading and sound although the state
  // is already playing.
  return playbackState_ == PlayingState ? 0 : play_();
}

int PlaybackPipeline::play_()
{
  const double time = mediaTime();
  // At the end of a file a rate of 1.0 is refused but -1.0 plays backwards; at the start it is the
  // other way round.
  if (playbackRate_ == 0.0 || mediaStatus_ == NoMedia || mediaStatus_ == InvalidMedia ||
      (time <= 0.0 && playbackRate_ < 0.0) || (pastEnd_(time) && playbackRate_ > 0.0))
    return 1;
  // Play goes on from the time kept within the file: the tick that stopped at the start or the end
  // may have come late, with the clock already past it.
  clock_->synchronizeToTime(time);
  setMediaStatus_(LoadedMedia);
  readAheadTimer_.start();
  videoTimer_.start();
  if (audioSink_)
    audioSink_->play();
  else
    emit audioStarted();
  // Needed besides setPlaybackState_(), which returns early when a seek restarts playback that
  // never left the playing state.
  clock_->setTimeRate(playbackRate_);
  setPlaybackState_(PlayingState);
  readMoreData_();
  return 0;
}

int PlaybackPipeline::stop()
{
  // Halts the clock without resetting it, so play() goes on from the same time. The video timer is
  // left ticking.
  readAheadTimer_.stop();
  if (audioSink_)
    audioSink_->pause();
  else if (playbackState_ == PlayingState)
    emit audioPaused();
  clock_->setTimeRate(0.0);
  setPlaybackState_(StoppedState);
  return 0;
}

int PlaybackPipeline::seek(double mediaTime)
{
  if (mediaStatus_ == NoMedia || mediaStatus_ == InvalidMedia)
    return 1;
  // In a file of 10 seconds, 12 becomes 10 and -3 becomes 0. A target within a microsecond of the
  // current time needs no work.
  double target = formatContext_->hasDuration() ? std::min(mediaTime, duration()) : mediaTime;
  target = std::max(target, 0.0);
  if (std::fabs(target - this->mediaTime()) < 1e-6)
    return 0;
  return seek_(target);
}

int PlaybackPipeline::seek_(double time)
{
  if (mediaStatus_ == NoMedia || mediaStatus_ == InvalidMedia)
    return 1;
  if (pastEnd_(time) && pastEnd_(mediaTime()))
    return 0;
  const PlaybackState state = playbackState_;
  readAheadTimer_.stop();
  // Raised before the call: without a worker thread the whole seek, with seekCompleted and its
  // slot clearSeekPending_, runs inside source_->seek(), and raising the flag afterwards would
  // leave it up.
  seekPending_ = true;
  source_->seek(time);
  clock_->synchronizeToTime(time);
  setMediaStatus_(LoadedMedia);
  return state == PlayingState ? play_() : stop();
}

void PlaybackPipeline::setVolume(double volume)
{
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (audioSink_)
    audioSink_->setVolume(volume_);
  else
    emit audioVolumeChanged(volume_);
}

void PlaybackPipeline::setPlaybackRate(double rate)
{
  if (rate != playbackRate_)
    setPlaybackRate_(rate);
}

void PlaybackPipeline::setAudioOnlyInRealTime(bool audioOnlyInRealTime)
{
  if (audioOnlyInRealTime == audioOnlyInRealTime_)
    return;
  audioOnlyInRealTime_ = audioOnlyInRealTime;
  // The rate is the same, but whether it has sound may have changed, so the equality test in
  // setPlaybackRate() is bypassed.
  setPlaybackRate_(playbackRate_);
}

bool PlaybackPipeline::isValidAudioRate_(double rate) const
{
  // Rate 2.0 has sound unless sound is confined to real time; zero and backward rates have none in
  // either case.
  return audioOnlyInRealTime_ ? rate == 1.0 : rate >= 0.25 && rate <= 4.0;
}

void PlaybackPipeline::setPlaybackRate_(double rate)
{
  playbackRate_ = rate;
  // While stopped the clock stays at rate zero; play_() gives it the new rate.
  clock_->setTimeRate(playbackState_ == PlayingState ? rate : 0.0);
  if (!resampleFilter_)
    return;
  const bool playable = isValidAudioRate_(rate);
  audioDecodeFilter_->setProcessingData(playable);
  if (!playable)
  {
    if (audioSink_)
      audioSink_->stop();
    else
      emit audioStopped();
    return;
  }
  resampleFilter_->setOutputFormat(true, AV_SAMPLE_FMT_S16, outputRateFor(rate));
  resampleFilter_->flush();
  if (audioSink_)
    audioSink_->setPlaybackRate(rate);
  else
    emit audioPlaybackRateChanged(rate);
  // The sound is decoded again at the new rate.
  seek_(mediaTime());
}

void PlaybackPipeline::setQImageOutputEnabled(bool enableIt)
{
  // Kept as well as passed on, so that loadFile() can apply it to the filter of the next file.
  qImageOutputEnabled_ = enableIt;
  if (imageFilter_)
    imageFilter_->setEnabled(enableIt);
}

void PlaybackPipeline::readMoreData_()
{
  if (!source_)
  {
    readAheadTimer_.stop();
    setMediaStatus_(NoMedia);
    setPlaybackState_(StoppedState);
    return;
  }
  const double ahead = bufferDuration_ * (playbackRate_ > 0.0 ? 1.0 / playbackRate_ : 1.0);
  // Called by name so that Qt runs it on the source's thread: queued for the worker, or at once
  // when both share a thread.
  QMetaObject::invokeMethod(source_.get(), "readForward", Qt::AutoConnection, Q_ARG(double, clock_->now() + ahead));
}

void PlaybackPipeline::pushNextVideoFrame_()
{
  if (mediaStatus_ != LoadedMedia)
    return;
  // mediaTime() would not do here: it is kept within the file and would hide that an end was
  // passed.
  const double time = clock_->now();
  if (time >= 0.0)
  {
    // Packets are read only forwards, so backward playback is a chain of seeks, with no new one
    // started here while one is pending.
    if (!seekPending_ && clock_->timeRate() < 0.0)
      seek_(time);
    // A file without sound has no resampler, and nothing to keep in step.
    const bool audible = isValidAudioRate_(playbackRate_) && clock_->timeRate() != 0.0;
    // aboutToSeek stops the sound, so a tick starts it again while the clock runs. A halted clock
    // prevents that, which matters because ticks go on after stop(). The threaded sink's state is
    // not at hand here, so audioStarted goes out at each audible tick.
    if (audioSink_)
    {
      audioSink_->synchronize(time, AUDIO_SYNC_TOLERANCE);
      if (audioSink_->state() == AudioPlaybackSink::StoppedState && audible)
        audioSink_->play();
    }
    else if (resampleFilter_)
    {
      emit audioSynchronized(time);
      if (audible)
        emit audioStarted();
    }
    if (frameSyncFilter_)
      QMetaObject::invokeMethod(frameSyncFilter_.get(), "advanceTo", Qt::AutoConnection, Q_ARG(double, time));
  }
  // Passing the end also sets EndOfMedia, which makes later ticks return at once; passing the
  // start backwards leaves the media loaded.
  if (formatContext_->hasDuration() && time > duration())
  {
    stop();
    setMediaStatus_(EndOfMedia);
  }
  else if (time < 0.0)
  {
    stop();
  }
}

void PlaybackPipeline::setMediaStatus_(MediaStatus status)
{
  if (status == mediaStatus_)
    return;
  // Stored before the signal, so that a slot that asks for the status or changes it again meets
  // the new value.
  mediaStatus_ = status;
  emit mediaStatusChanged(status);
}

void PlaybackPipeline::setPlaybackState_(PlaybackState state)
{
  if (state == playbackState_)
    return;
  playbackState_ = state;
  clock_->setTimeRate(state == PlayingState ? playbackRate_ : 0.0);
  emit playbackStateChanged(state);
}

}
