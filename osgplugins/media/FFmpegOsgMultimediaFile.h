#pragma once

#include <memory>
#include <osg/ref_ptr>
#include "osgplugins/media/FFmpegMediaFile.h"
#include "osgplugins/media/VideoQuad.h"

namespace FFmpeg
{
class Frame;
}

namespace Ternelo2
{

/// A video played into the scene on a video quad, without sound.
class FFmpegOsgMultimediaFile : public FFmpegMediaFile
{
  Q_OBJECT

public:
  explicit FFmpegOsgMultimediaFile(QObject* parent = nullptr);

  QWidget* outputWidget() const override { return nullptr; }
  /// The video quad; null before any media.
  osg::Node* outputNode() const override { return quad_.get(); }

protected:
  void attachOutput_(FFmpeg::PlaybackPipeline& pipeline) override;

private slots:
  /// Puts the BGRA picture into the quad's image.
  void setFrame_(std::shared_ptr<FFmpeg::Frame> frame);

private:
  osg::ref_ptr<VideoQuad> quad_;
};

}
