#pragma once

// A drawing context of a test's own on the display (Xvfb in CI). Header-only; the program links
// GLEW::GLEW, OpenGL::GLX and X11.

#include <GL/glew.h>

#include <string>

// Last: the X headers define names such as None and Bool as macros.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace kelTest {

/// A double-buffered context on a pixel buffer of the display, current while the object lives, with
/// GLEW initialised.
class GlContext
{
public:
  /// A context over an off-screen buffer of width × height pixels.
  explicit GlContext(int width = 64, int height = 64)
  {
    display_ = XOpenDisplay(nullptr);
    if (!display_)
    {
      problem_ = "no display";
      return;
    }
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_RED_SIZE, 8,
      GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_ALPHA_SIZE, 8, GLX_DOUBLEBUFFER, True, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display_, DefaultScreen(display_), attributes, &count);
    if (!configs || count == 0)
    {
      problem_ = "no double-buffered pixel-buffer configuration";
      return;
    }
    const int size[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, None};
    pbuffer_ = glXCreatePbuffer(display_, configs[0], size);
    context_ = glXCreateNewContext(display_, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    if (!pbuffer_ || !context_ || !glXMakeContextCurrent(display_, pbuffer_, pbuffer_, context_))
    {
      problem_ = "the context could not be made current";
      return;
    }
    const GLenum glew = glewInit();
    if (glew != GLEW_OK)
    {
      problem_ = std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew));
      return;
    }
    current_ = true;
  }

  ~GlContext()
  {
    if (!display_)
      return;
    glXMakeContextCurrent(display_, None, None, nullptr);
    if (context_)
      glXDestroyContext(display_, context_);
    if (pbuffer_)
      glXDestroyPbuffer(display_, pbuffer_);
    XCloseDisplay(display_);
  }

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  bool current() const { return current_; }
  /// Why the context is not current.
  const std::string& problem() const { return problem_; }

private:
  Display* display_ = nullptr;
  GLXPbuffer pbuffer_ = 0;
  GLXContext context_ = nullptr;
  bool current_ = false;
  std::string problem_;
};

/// Clears the back buffer so that row r (from the bottom) has red r × 10 and green `green`.
inline void drawRows(int width, int height, unsigned char green)
{
  glDrawBuffer(GL_BACK);
  glEnable(GL_SCISSOR_TEST);
  for (int row = 0; row < height; ++row)
  {
    glScissor(0, row, width, 1);
    glClearColor(row * 10 / 255.f, green / 255.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glFinish();
}

}
