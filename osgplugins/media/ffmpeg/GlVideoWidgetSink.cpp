/*
 * Shows pictures in a Qt OpenGL widget by uploading them to one texture and drawing it on a strip
 * of two triangles. Setting a picture only stores it and schedules a repaint; the upload waits for
 * paintGL(), when the widget's context is current. The first paint also builds the shaders, the
 * vertex buffer and the function table, and a non-null functions_ afterwards stands for all of
 * them. The destructor makes the context current again and frees the texture before that table.
 */
#include "osgplugins/media/ffmpeg/GlVideoWidgetSink.h"

#include <QGLFunctions>
#include "osgplugins/media/ffmpeg/Frame.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace FFmpeg
{
namespace
{

const char* VERT_SHADER =
  "#version 150\nin vec3 vert;\nin vec2 vertTexCoord;\nout vec2 fragTexCoord;\nvoid main() {\n"
  "  fragTexCoord = vertTexCoord;\n  gl_Position = vec4(vert, 1);\n}";

const char* FRAG_SHADER =
  "#version 150\nuniform sampler2D tex;\nin vec2 fragTexCoord;\nout vec4 finalColor;\nvoid main() {\n"
  "  finalColor = texture(tex, fragTexCoord);\n}";

/// x, y, z, u, v of a triangle strip over the whole widget, the picture's first row at the top.
const GLfloat COORDINATES[] = {
  -1.f, -1.f, 0.f, 0.f, 1.f,
  1.f, -1.f, 0.f, 1.f, 1.f,
  -1.f, 1.f, 0.f, 0.f, 0.f,
  1.f, 1.f, 0.f, 1.f, 0.f,
};

// Five floats of 4 bytes make 20 bytes a vertex; the texture coordinates start 12 bytes in.
constexpr GLsizei VERTEX_STRIDE = 5 * sizeof(GLfloat);

}

QGLFormat getCoreProfileFormat()
{
  QGLFormat format = QGLFormat::defaultFormat();
  format.setVersion(3, 3);
  format.setProfile(QGLFormat::CoreProfile);
  return format;
}

VideoTexture::~VideoTexture()
{
  // Needs the context that made the texture to be current, which the widget's destructor sees to.
  if (texture_ != 0)
    glDeleteTextures(1, &texture_);
}

void VideoTexture::setFrame(std::shared_ptr<Frame> frame)
{
  pendingFrame_ = std::move(frame);
  // Only one picture waits: a new frame displaces an image and the other way round. A null frame
  // leaves nothing to upload, and the texture keeps its last picture.
  pendingImage_.reset();
}

void VideoTexture::setImage(QSharedPointer<QImage> image)
{
  pendingImage_ = std::move(image);
  pendingFrame_.reset();
}

void VideoTexture::uploadPending()
{
  if (pendingFrame_)
  {
    if (pendingFrame_->width() > 0 && pendingFrame_->height() > 0)
      upload_(pendingFrame_->avFrame()->data[0], pendingFrame_->width(), pendingFrame_->height());
    pendingFrame_.reset();
  }
  else if (pendingImage_)
  {
    if (pendingImage_->width() > 0 && pendingImage_->height() > 0)
      upload_(pendingImage_->constBits(), pendingImage_->width(), pendingImage_->height());
    pendingImage_.reset();
  }
}

void VideoTexture::bind() const
{
  if (texture_ != 0)
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void VideoTexture::upload_(const void* bgra, int width, int height)
{
  // Made at the first upload, since generating a texture needs a current context. There are no
  // mipmaps, so the minifying filter must be one that does without them, or the texture would be
  // incomplete.
  if (texture_ == 0)
  {
    if (functions_)
      functions_->glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are exactly four bytes a pixel.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
  // Writing into the storage already there saves allocating it for each picture. A change from
  // 1920x1080 to 1280x720 takes the other branch, which makes new storage and notes its size.
  if (allocated_ && width == width_ && height == height_)
  {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
  }
  else
  {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    width_ = width;
    height_ = height;
  }
  allocated_ = true;
}

GlVideoWidgetSink::GlVideoWidgetSink(QWidget* parent)
  : QGLWidget(getCoreProfileFormat(), parent), texture_(new VideoTexture)
{
}

GlVideoWidgetSink::~GlVideoWidgetSink()
{
  // The context exists once the widget has painted.
  if (functions_)
    makeCurrent();
  // The texture holds a bare pointer to functions_ and calls OpenGL as it goes, so it is freed
  // before the table and with the context current.
  texture_.reset();
  destoryGlStructures_();
}

void GlVideoWidgetSink::setFrame(std::shared_ptr<Frame> frame)
{
  texture_->setFrame(std::move(frame));
  update();
}

void GlVideoWidgetSink::setImage(QSharedPointer<QImage> image)
{
  texture_->setImage(std::move(image));
  update();
}

void GlVideoWidgetSink::initializeGL()
{
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glDisable(GL_DEPTH_TEST);
}

void GlVideoWidgetSink::resizeGL(int width, int height)
{
  glViewport(0, 0, width, height);
}

void GlVideoWidgetSink::createGlStructures_()
{
  functions_.reset(new QGLFunctions(context()));
  texture_->setFunctions(functions_.get());
  // QGLFunctions does not offer the vertex array calls, so they are looked up by name and used for
  // the setup only when all three are found.
  genVertexArrays_ = reinterpret_cast<GenVertexArrays>(context()->getProcAddress("glGenVertexArrays"));
  bindVertexArray_ = reinterpret_cast<BindVertexArray>(context()->getProcAddress("glBindVertexArray"));
  deleteVertexArrays_ = reinterpret_cast<DeleteVertexArrays>(context()->getProcAddress("glDeleteVertexArrays"));
  const bool vertexArrays = genVertexArrays_ && bindVertexArray_ && deleteVertexArrays_;

  QGLFunctions& gl = *functions_;
  vertexShader_ = gl.glCreateShader(GL_VERTEX_SHADER);
  fragmentShader_ = gl.glCreateShader(GL_FRAGMENT_SHADER);
  gl.glShaderSource(vertexShader_, 1, &VERT_SHADER, nullptr);
  gl.glShaderSource(fragmentShader_, 1, &FRAG_SHADER, nullptr);
  gl.glCompileShader(vertexShader_);
  gl.glCompileShader(fragmentShader_);
  program_ = gl.glCreateProgram();
  gl.glAttachShader(program_, vertexShader_);
  gl.glAttachShader(program_, fragmentShader_);
  gl.glLinkProgram(program_);
  gl.glUseProgram(program_);

  if (vertexArrays)
  {
    // Bound before the buffer and attributes are set up, so that it records them and paintGL()
    // need only bind it again.
    genVertexArrays_(1, &vertexArray_);
    bindVertexArray_(vertexArray_);
  }
  gl.glGenBuffers(1, &vertexBuffer_);
  gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl.glBufferData(GL_ARRAY_BUFFER, sizeof(COORDINATES), COORDINATES, GL_STATIC_DRAW);
  const GLint vert = gl.glGetAttribLocation(program_, "vert");
  const GLint vertTexCoord = gl.glGetAttribLocation(program_, "vertTexCoord");
  gl.glEnableVertexAttribArray(static_cast<GLuint>(vert));
  gl.glEnableVertexAttribArray(static_cast<GLuint>(vertTexCoord));
  gl.glVertexAttribPointer(static_cast<GLuint>(vert), 3, GL_FLOAT, GL_FALSE, VERTEX_STRIDE, nullptr);
  gl.glVertexAttribPointer(static_cast<GLuint>(vertTexCoord), 2, GL_FLOAT, GL_FALSE, VERTEX_STRIDE,
    reinterpret_cast<const void*>(3 * sizeof(GLfloat)));
  // Applies to the program in use, so it must come before glUseProgram(0). Unit 0 is the one
  // upload_() activates.
  gl.glUniform1i(gl.glGetUniformLocation(program_, "tex"), 0);
  if (vertexArrays)
    bindVertexArray_(0);
  gl.glUseProgram(0);
}

void GlVideoWidgetSink::destoryGlStructures_()
{
  if (!functions_)
    return;
  // Deleting OpenGL objects needs the context they were made in.
  makeCurrent();
  QGLFunctions& gl = *functions_;
  gl.glDeleteBuffers(1, &vertexBuffer_);
  vertexBuffer_ = 0;
  if (deleteVertexArrays_ && vertexArray_ != 0)
    deleteVertexArrays_(1, &vertexArray_);
  vertexArray_ = 0;
  gl.glDeleteProgram(program_);
  program_ = 0;
  gl.glDeleteShader(fragmentShader_);
  fragmentShader_ = 0;
  gl.glDeleteShader(vertexShader_);
  vertexShader_ = 0;
  functions_.reset();
}

void GlVideoWidgetSink::paintGL()
{
  if (!functions_)
    createGlStructures_();
  // Tested before the upload, so the paint that brings the first picture still clears to dark
  // blue; the picture is then drawn over the whole widget.
  if (texture_->isAllocated())
    glClearColor(1.f, 1.f, 1.f, 1.f);
  else
    glClearColor(0.f, 0.f, 0.5f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  texture_->uploadPending();

  QGLFunctions& gl = *functions_;
  texture_->bind();
  gl.glUseProgram(program_);
  const bool vertexArrays = bindVertexArray_ && vertexArray_ != 0;
  if (vertexArrays)
    bindVertexArray_(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (vertexArrays)
    bindVertexArray_(0);
  gl.glUseProgram(0);
}

}
