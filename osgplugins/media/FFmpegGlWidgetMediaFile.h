#pragma once

#include <memory>
#include "osgplugins/media/FFmpegMediaFile.h"

namespace FFmpeg
{
class GlVideoWidgetSink;
}

namespace Ternelo2
{

/// A video played with its sound into a window of its own, an OpenGL widget named by the media's title.
class FFmpegGlWidgetMediaFile : public FFmpegMediaFile
{
  Q_OBJECT

public:
  explicit FFmpegGlWidgetMediaFile(QObject* parent = nullptr);
  ~FFmpegGlWidgetMediaFile() override;

  /// The video's window; null before any media or when the media has no video.
  QWidget* outputWidget() const override;
  osg::Node* outputNode() const override { return nullptr; }

protected:
  void attachOutput_(FFmpeg::PlaybackPipeline& pipeline) override;

private:
  std::unique_ptr<FFmpeg::GlVideoWidgetSink> widget_;
};

}
