/*
 * Maps a renderer name to the table it draws from and to a function that declares its columns,
 * through one constant list searched in order. Callers receive pointers into that list, which stay
 * valid because it has static storage.
 */
#include <iterator>
#include "extensions/labelcontent/uncertainties/ShapeColumns.h"
#include "extensions/labelcontent/uncertainties/ShapeConventions.h"

namespace Orvane { namespace CustomUncertainties {

namespace {

void declareStatic(ShapeColumns& columns)
{
  addPositionColumns(columns);
  addAttitudeAndSizeColumns(columns);
}

/// Drawn at the host platform's position.
void declareRelative(ShapeColumns& columns)
{
  addAttitudeAndSizeColumns(columns);
}

/// Drawn from the host platform.
void declareRelativeLine(ShapeColumns& columns)
{
  addLineColumns(columns);
  addUncertaintyColumns(columns);
}

// Position is declared first, so Latitude is the primary column here, whereas declareRelativeLine,
// having no position, ends up with Azimuth.
void declareAbsoluteLine(ShapeColumns& columns)
{
  addPositionColumns(columns);
  addLineColumns(columns);
  addUncertaintyColumns(columns);
}

// Declares no direction or range, because the target line works them out from the positions of two
// platforms. Name becomes the primary column.
void declareTargetLine(ShapeColumns& columns)
{
  addTargetColumns(columns);
  addUncertaintyColumns(columns);
}

const ShapeConvention CONVENTIONS[] = {
  {"Custom Ellipse", "Custom Ellipse", declareStatic},
  {"Custom Rectangle", "Custom Rectangle", declareStatic},
  {"Custom Ellipsoid", "Custom Ellipsoid", declareStatic},
  {"Custom Ellipse Relative", "Custom Ellipse Relative", declareRelative},
  // The form drawn per row comes from the text column "Shape", which the shape reads itself.
  {"Various Shapes", "Various Shapes", declareStatic},
  {"Custom Line", "Custom Line", declareRelativeLine},
  {"Custom Line Absolute", "Custom Line", declareAbsoluteLine},
  {"Custom Line Target", "Custom Line Target", declareTargetLine},
};

}

const ShapeConvention* findShapeConvention(const std::string& renderer)
{
  for (const ShapeConvention& convention : CONVENTIONS)
    if (renderer == convention.renderer)
      return &convention;
  return nullptr;
}

} }
