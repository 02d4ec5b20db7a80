#pragma once

#include <memory>
#include <vector>
#include "plugins/filereader/oth/OTHOverlay.h"

namespace OthLib
{

class OTHOverlayDrawable;

/// One overlay of an OTH-Gold message: its OVLY set and the drawn elements (ARC, LINE, TEXT and
/// CHART sets) that follow it. Owns the elements.
class OverlayMsgData
{
public:
  OverlayMsgData();
  OverlayMsgData(const OverlayMsgData&) = delete;
  OverlayMsgData& operator=(const OverlayMsgData&) = delete;
  virtual ~OverlayMsgData();

  OTHOverlay overlay;                          ///< the OVLY set
  std::vector<std::unique_ptr<OTHOverlayDrawable>> drawables;  ///< the drawn elements
};

}
