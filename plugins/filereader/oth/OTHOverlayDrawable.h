#pragma once

#include "plugins/filereader/oth/OTHAreaAmplification.h"

namespace OthLib
{

/// Base of the drawn elements of an OTH-Gold overlay (arcs, lines, charts and texts), which the
/// overlay record owns and deletes through this class. Carries the element's area amplification
/// once an AREAM set has been copied into it.
class OTHOverlayDrawable
{
public:
  /// Type codes of getType.
  enum Type
  {
    DRAWABLE = 0,
    ARC = 1,
    LINE = 2,
    CHART = 3,
    TEXT = 4
  };

  virtual ~OTHOverlayDrawable() = default;
  /// The element's type code; DRAWABLE for the base itself.
  virtual int getType() const { return DRAWABLE; }

  bool hasAreaAmplification = false;          ///< set when an AREAM set has been copied in
  OTHAreaAmplification areaAmplification;     ///< the element's area amplification
};

}
