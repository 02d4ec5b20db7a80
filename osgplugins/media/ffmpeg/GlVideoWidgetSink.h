#pragma once

#include <memory>
#include <QGLFormat>
#include <QGLWidget>
#include <QImage>
#include <QSharedPointer>

class QGLFunctions;

namespace FFmpeg
{

class Frame;

/// Qt's default format with an OpenGL 3.3 core profile.
QGLFormat getCoreProfileFormat();

/**
 * The texture a video widget draws: the latest picture handed to it, a
 * BGRA frame or a 32-bit image, uploaded at the next paint. Storage is made
 * again only when the picture's size changes.
 */
class VideoTexture
{
public:
  VideoTexture() = default;
  virtual ~VideoTexture();
  VideoTexture(const VideoTexture&) = delete;
  VideoTexture& operator=(const VideoTexture&) = delete;

  /// The widget's function table, used to choose the texture unit; not owned.
  void setFunctions(QGLFunctions* functions) { functions_ = functions; }
  /// Makes the frame the picture to upload, in place of any other.
  void setFrame(std::shared_ptr<Frame> frame);
  void setImage(QSharedPointer<QImage> image);
  /// Uploads the waiting picture, if it has a size, and forgets it.
  void uploadPending();
  /// Binds the texture, when there is one.
  void bind() const;
  bool isAllocated() const { return allocated_; }
  int width() const { return width_; }
  int height() const { return height_; }

private:
  void upload_(const void* bgra, int width, int height);

  unsigned int texture_ = 0;
  QSharedPointer<QImage> pendingImage_;
  std::shared_ptr<Frame> pendingFrame_;
  int width_ = 0;
  int height_ = 0;
  bool allocated_ = false;
  QGLFunctions* functions_ = nullptr;
};

/**
 * A window that shows the latest video picture it was given, stretched over
 * the whole widget, drawn with an OpenGL 3.3 core-profile context and a
 * minimal shader program. Pictures that arrive faster than the widget paints
 * are never drawn.
 */
class GlVideoWidgetSink : public QGLWidget
{
  Q_OBJECT

public:
  explicit GlVideoWidgetSink(QWidget* parent = nullptr);
  ~GlVideoWidgetSink() override;

  /// The texture; for tests.
  const VideoTexture& texture() const { return *texture_; }

public slots:
  void setFrame(std::shared_ptr<FFmpeg::Frame> frame);
  void setImage(QSharedPointer<QImage> image);

protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

private:
  void createGlStructures_();
  void destoryGlStructures_();

  using GenVertexArrays = void (*)(int, unsigned int*);
  using BindVertexArray = void (*)(unsigned int);
  using DeleteVertexArrays = void (*)(int, const unsigned int*);

  std::unique_ptr<QGLFunctions> functions_;
  GenVertexArrays genVertexArrays_ = nullptr;
  BindVertexArray bindVertexArray_ = nullptr;
  DeleteVertexArrays deleteVertexArrays_ = nullptr;
  std::unique_ptr<VideoTexture> texture_;
  unsigned int vertexShader_ = 0;
  unsigned int fragmentShader_ = 0;
  unsigned int program_ = 0;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
};

}
