#pragma once

#include <vector>
#include "plugins/filereader/oth/OTHOverlay.h"

namespace OthLib
{

class OTHOverlayDrawable;

/// One overlay of an OTH-Gold message: its OVLY set and the drawn elements (ARC, LINE, TEXT and
/// CHART sets) that follow it. Owns the elements and deletes them (null entries skipped).
class OverlayMsgData
{
public:
  OverlayMsgData() = default;
  OverlayMsgData(const OverlayMsgData&) = delete;
  OverlayMsgData& operator=(const OverlayMsgData&) = delete;
  virtual ~OverlayMsgData();

  OTHOverlay overlay;                          ///< the OVLY set
  std::vector<OTHOverlayDrawable*> drawables;  ///< the drawn elements, owned
};

}
