#include "qttoolkit/view/Gl3FormatGuesser.h"

#include <QGLWidget>
#include <osg/Math>
#include <X11/Xlib.h>

namespace kelQt {

namespace {

/// Set by ctxErrorHandler while a test context is created.
bool ctxErrorOccurred = false;

/// Records that an X error happened; a rejected format must not end the program.
int ctxErrorHandler(Display*, XErrorEvent*)
{
  ctxErrorOccurred = true;
  return 0;
}

/// One change the search may make to the format: whether it applies, and the change.
struct FormatChange
{
  bool (*applies)(const QGLFormat& format);
  void (*apply)(QGLFormat& format);
};

const FormatChange FORMAT_CHANGES[] = {
  {[](const QGLFormat& f) { return f.majorVersion() != 3 || f.minorVersion() != 3; },
    [](QGLFormat& f) { f.setVersion(3, 3); }},
  {[](const QGLFormat& f) { return f.profile() != QGLFormat::CoreProfile; },
    [](QGLFormat& f) { f.setProfile(QGLFormat::CoreProfile); }},
  {[](const QGLFormat& f) { return f.sampleBuffers(); }, [](QGLFormat& f) { f.setSampleBuffers(false); }},
  {[](const QGLFormat& f) { return f.stereo(); }, [](QGLFormat& f) { f.setStereo(false); }},
};

}

Gl3FormatGuesser::Gl3FormatGuesser()
  : format_(QGLFormat::defaultFormat())
{
}

Gl3FormatGuesser::~Gl3FormatGuesser() = default;

void Gl3FormatGuesser::setFormat(const QGLFormat& format)
{
  format_ = format;
}

QGLFormat Gl3FormatGuesser::format() const
{
  return format_;
}

int Gl3FormatGuesser::findCompatibleFormat()
{
  QGLFormat candidate = format_;
  if (testFormat_(candidate))
    return 0;
  for (const FormatChange& change : FORMAT_CHANGES)
  {
    if (!change.applies(candidate))
      continue;
    change.apply(candidate);
    if (testFormat_(candidate))
    {
      format_ = candidate;
      return 0;
    }
  }
  return 1;
}

QGLFormat Gl3FormatGuesser::getFormat(const QGLFormat& format)
{
  Gl3FormatGuesser guesser;
  guesser.setFormat(format);
  guesser.findCompatibleFormat();
  return guesser.format();
}

QGLFormat Gl3FormatGuesser::getFormat()
{
  return getFormat(QGLFormat::defaultFormat());
}

bool Gl3FormatGuesser::testFormat_(const QGLFormat& format) const
{
  ctxErrorOccurred = false;
  const XErrorHandler previousHandler = XSetErrorHandler(ctxErrorHandler);
  QGLWidget widget(format);
  if (!ctxErrorOccurred)
    widget.makeCurrent();
  XSetErrorHandler(previousHandler);
  // Without a current context the error queue below would never drain.
  if (ctxErrorOccurred || QGLContext::currentContext() != widget.context())
    return false;

  while (glGetError() != GL_NO_ERROR)
  {
  }
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
  if (!text || glGetError() != GL_NO_ERROR)
    return false;
  return static_cast<float>(osg::findAsciiToDouble(text)) >= 3.3f;
}

}
