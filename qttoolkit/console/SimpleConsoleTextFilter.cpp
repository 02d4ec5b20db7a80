#include "qttoolkit/console/SimpleConsoleTextFilter.h"

namespace kelQt {

SimpleConsoleTextFilter::SimpleConsoleTextFilter() = default;

SimpleConsoleTextFilter::~SimpleConsoleTextFilter() = default;

void SimpleConsoleTextFilter::addFilter(const QString& text)
{
  filters_.append(text);
}

void SimpleConsoleTextFilter::addCommonOsgEarthFilters()
{
  addFilter(QStringLiteral("[osgEarth]* [MGRSGraticule] Empty SQID geom at "));
  addFilter(QStringLiteral("[osgEarth]  SQID100kmCell SW="));
}

void SimpleConsoleTextFilter::addCommonQtPngFilters()
{
  addFilter(QStringLiteral("swapBuffers() called with non-exposed window, behavior is undefined"));
  addFilter(QStringLiteral("QWindowsWindow::setGeometryDp: Attempt to set a size ("));
  addFilter(QStringLiteral("Warning: detected OpenGL error 'invalid enumerant' at "));
  addFilter(QStringLiteral("libpng warning: iCCP: known incorrect sRGB profile"));
  addFilter(QStringLiteral("Interlace handling should be turned on when using png_read_image"));
  addFilter(QStringLiteral("QXcbConnection: XCB error: 8 (BadMatch),"));
}

void SimpleConsoleTextFilter::setShowInDebugMode(bool)
{
}

bool SimpleConsoleTextFilter::acceptEntry(ConsoleDataModel::ConsoleEntry& entry) const
{
  for (const QString& filter : filters_)
  {
    if (entry.text.contains(filter, Qt::CaseSensitive))
      return false;
  }
  return true;
}

}
