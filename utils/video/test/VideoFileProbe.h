#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>

extern "C" {
#include <libavutil/frame.h>
}

namespace videotest {

/// What ffprobe reads from a video file's first video stream and its container, by key:
/// format_name, duration, codec_name, width, height, r_frame_rate and nb_read_frames (frames
/// counted by decoding the whole stream). Empty when ffprobe cannot read the file.
inline std::map<std::string, std::string> probe(const std::string& path)
{
  const std::string command = "ffprobe -v error -count_frames -select_streams v:0 "
    "-show_entries stream=codec_name,width,height,r_frame_rate,nb_read_frames:format=format_name,duration "
    "-of default=noprint_wrappers=1 '" + path + "' 2>/dev/null";
  std::map<std::string, std::string> fields;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe)
    return fields;
  char line[512];
  while (fgets(line, sizeof(line), pipe.get()))
  {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.pop_back();
    const auto equals = text.find('=');
    if (equals != std::string::npos)
      fields[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return fields;
}

/// Frees a frame held by a unique_ptr.
struct FrameFree
{
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

/// A picture of `width` × `height` in `format`, filled with a pattern that moves with `index`, so
/// that consecutive frames differ.
inline FramePtr picture(int width, int height, AVPixelFormat format, int index)
{
  FramePtr frame(av_frame_alloc());
  frame->format = format;
  frame->width = width;
  frame->height = height;
  if (av_frame_get_buffer(frame.get(), 1) < 0)
    return nullptr;
  for (int plane = 0; plane < AV_NUM_DATA_POINTERS && frame->data[plane]; ++plane)
  {
    const int rows = (plane == 0 || format != AV_PIX_FMT_YUV420P) ? height : (height + 1) / 2;
    for (int row = 0; row < rows; ++row)
    {
      for (int column = 0; column < frame->linesize[plane]; ++column)
        frame->data[plane][row * frame->linesize[plane] + column] = static_cast<uint8_t>((row + column + 7 * index) * (plane + 1));
    }
  }
  return frame;
}

}
