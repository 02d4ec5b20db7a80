/*
 * Runs decoded frames through one libswresample context and emits each result with its frame's
 * time. setOutputFormat builds that context from the codec context's sound parameters,
 * resampleFrame converts with it, and flush empties it. When it could not be built, resampler_ is
 * null and the other two do nothing.
 */
#include "osgplugins/media/ffmpeg/AudioResampleFilter.h"

#include <algorithm>
#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

namespace FFmpeg
{

AudioResampleFilter::AudioResampleFilter(const CodecContext& codecContext, QObject* parent)
  : QObject(parent), codecContext_(codecContext)
{
  setOutputFormat(true, AV_SAMPLE_FMT_S16, 44100);
}

AudioResampleFilter::~AudioResampleFilter()
{
  swr_free(&resampler_);
}

int AudioResampleFilter::setOutputFormat(bool stereo, AVSampleFormat sampleFormat, int sampleRate)
{
  // A repeated request is answered from the last outcome, leaving samples held in the resampler in
  // place; a refused format stays refused without another attempt.
  if (stereo == stereo_ && sampleFormat == outputFormat_ && sampleRate == outputRate_)
    return resampler_ ? 0 : 1;
  stereo_ = stereo;
  outputFormat_ = sampleFormat;
  outputRate_ = sampleRate;
  outputFrameSize_ = av_get_bytes_per_sample(sampleFormat) * (stereo ? 2 : 1);

  AVChannelLayout output;
  AVChannelLayout input;
  av_channel_layout_from_mask(&output, stereo ? AV_CH_LAYOUT_STEREO : AV_CH_LAYOUT_MONO);
  av_channel_layout_from_mask(&input, codecContext_.channelLayout());
  const int configured = swr_alloc_set_opts2(&resampler_, &output, sampleFormat, sampleRate, &input,
    codecContext_.sampleFormat(), codecContext_.sampleRate(), 0, nullptr);
  av_channel_layout_uninit(&output);
  av_channel_layout_uninit(&input);
  if (configured < 0 || swr_init(resampler_) < 0)
  {
    // swr_free also sets the pointer to null, the mark that nothing can be converted.
    swr_free(&resampler_);
    return 1;
  }
  return 0;
}

void AudioResampleFilter::resampleFrame(std::shared_ptr<Frame> frame)
{
  if (!resampler_ || !frame || frame->sampleRate() <= 0)
    return;
  const AVFrame* input = frame->avFrame();
  // Room for the held samples plus the new ones at the output rate, rounded up: 1024 samples at
  // 48000 Hz with none held need 941 at 44100 Hz.
  const int capacity = static_cast<int>(av_rescale_rnd(swr_get_delay(resampler_, frame->sampleRate()) + frame->numSamples(),
    outputRate_, frame->sampleRate(), AV_ROUND_UP));
  if (capacity <= 0)
    return;
  auto samples = QSharedPointer<QByteArray>::create(capacity * outputFrameSize_, '\0');
  auto* out = reinterpret_cast<uint8_t*>(samples->data());
  const int made = swr_convert(resampler_, &out, capacity, const_cast<const uint8_t**>(input->extended_data),
    frame->numSamples());
  if (made <= 0)
    return;
  // Fewer samples than the capacity may come out; the zero-filled rest must not be played.
  samples->resize(made * outputFrameSize_);
  emit rawAudioReady(samples, codecContext_.ptsToSeconds(frame->bestEffortTimeStamp()));
}

void AudioResampleFilter::flush()
{
  if (!resampler_)
    return;
  // At most a second of the held samples is asked for, into room for ten.
  QByteArray scratch(outputRate_ * 10 * outputFrameSize_, '\0');
  auto* out = reinterpret_cast<uint8_t*>(scratch.data());
  swr_convert(resampler_, &out, outputRate_, nullptr, 0);
}

}
