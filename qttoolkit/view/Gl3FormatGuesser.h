#pragma once

#include <QGLFormat>

namespace kelQt {

/**
 * Finds an OpenGL format under which a context with GLSL 3.3 or later can really be
 * created. Each try creates a hidden OpenGL widget with the format while X errors are
 * caught, makes its context current and reads the shading language version. The
 * tries start from the candidate and change one thing at a time, keeping the changes
 * before: version 3.3, then the core profile, then no multisampling, then no stereo.
 */
class Gl3FormatGuesser
{
public:
  /// A guesser whose candidate is Qt's default format.
  Gl3FormatGuesser();
  virtual ~Gl3FormatGuesser();

  /// Sets the candidate format.
  void setFormat(const QGLFormat& format);
  /// The candidate format: after a successful search, the format that worked.
  QGLFormat format() const;

  /// 0 when a try works (the candidate becomes that format), 1 when none does (the candidate stays).
  int findCompatibleFormat();

  /// The first working format derived from the given one, or the given one when none works.
  static QGLFormat getFormat(const QGLFormat& format);
  /// The first working format derived from Qt's default format, or the default format.
  static QGLFormat getFormat();

private:
  /// Whether a context with the format can be made current and reports GLSL 3.3 or later.
  virtual bool testFormat_(const QGLFormat& format) const;

  QGLFormat format_;
};

}
