#include "pluginapi/ZADezuriOverlayText.h"

#include <utility>
#include <vector>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum OverlaySelector : int32_t
{
  OVERLAY_CREATE = 0,
  OVERLAY_UPDATE = 1,
  OVERLAY_REMOVE = 2,
  OVERLAY_GET = 3,
  OVERLAY_SET_BACKGROUND = 4,
  OVERLAY_GET_BACKGROUND = 5
};

/// A request about one existing text: its id travels by the address of a
/// local copy in pointers[0], followed by the other pointers given (null
/// ones too); the answer is ints[1].
int overlayRequest(std::vector<int32_t> ints, PITextOverlayID_t overlayId, std::vector<void*> others = {})
{
  std::vector<void*> pointers{&overlayId};
  pointers.insert(pointers.end(), others.begin(), others.end());
  return CatchAllRequest(PI_SERVERFUNC_COMMON_TEXTOVERLAY).ints(std::move(ints)).pointers(std::move(pointers)).send().ints[1];
}

}

PITextOverlayID_t createOverlayText(const PIOverlayText* textInfo)
{
  // Ids start at 0, so the preset is -1: a text the host did not make never
  // looks like the first one.
  PITextOverlayID_t id = -1;
  CatchAllRequest(PI_SERVERFUNC_COMMON_TEXTOVERLAY)
    .ints({OVERLAY_CREATE})
    .pointers({&id, const_cast<PIOverlayText*>(textInfo)})
    .send();
  return id;
}

int updateOverlayText(PITextOverlayID_t overlayId, const PIOverlayText* textInfo)
{
  return overlayRequest({OVERLAY_UPDATE, 1}, overlayId, {const_cast<PIOverlayText*>(textInfo)});
}

int removeOverlayText(PITextOverlayID_t overlayId)
{
  return overlayRequest({OVERLAY_REMOVE, 1}, overlayId);
}

int getOverlayText(PITextOverlayID_t overlayId, PIOverlayText* textInfo)
{
  return overlayRequest({OVERLAY_GET, 1}, overlayId, {textInfo});
}

int setOverlayTextBackgroundColor(PITextOverlayID_t overlayId, PIColor_t color)
{
  return overlayRequest({OVERLAY_SET_BACKGROUND, 1, int32_t(color)}, overlayId);
}

int getOverlayTextBackgroundColor(PITextOverlayID_t overlayId, PIColor_t* color)
{
  return overlayRequest({OVERLAY_GET_BACKGROUND, 1}, overlayId, {color});
}

}
