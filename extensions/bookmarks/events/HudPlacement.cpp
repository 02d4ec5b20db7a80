/*
 * Translates bookmark colours and alignments into the forms the HUD and OSG expect, and assigns
 * HUD nodes to their render bins.
 */
#include "extensions/bookmarks/events/HudPlacement.h"

#include <osg/Node>
#include <osg/StateSet>

namespace Orvane { namespace BookmarkEvents {

const char* const HUD_RENDER_BIN_NAME = "RenderBin";

osg::Vec4f colorFromAbgr(uint32_t abgr)
{
  const auto byte = [abgr](int shift) { return static_cast<float>((abgr >> shift) & 0xffu) / 255.f; };
  // The lowest byte is red: 0x80FF0000 gives red 0, green 0, blue 1 and alpha 128/255, about 0.5.
  return {byte(0), byte(8), byte(16), byte(24)};
}

kelUtil::Alignment hudAnchor(Ternelo2::BookmarkEvents::BMEvent::HorizontalAlignment alignment)
{
  switch (alignment)
  {
  case Ternelo2::BookmarkEvents::BMEvent::ALIGN_CENTER:
    return kelUtil::ALIGN_CENTER_X;
  case Ternelo2::BookmarkEvents::BMEvent::ALIGN_RIGHT:
    return kelUtil::ALIGN_RIGHT;
  default:
    return kelUtil::ALIGN_LEFT;
  }
}

kelUtil::Alignment hudAnchor(Ternelo2::BookmarkEvents::BMEvent::VerticalAlignment alignment)
{
  switch (alignment)
  {
  case Ternelo2::BookmarkEvents::BMEvent::ALIGN_MIDDLE:
    return kelUtil::ALIGN_CENTER_Y;
  case Ternelo2::BookmarkEvents::BMEvent::ALIGN_BOTTOM:
    return kelUtil::ALIGN_BOTTOM;
  default:
    return kelUtil::ALIGN_TOP;
  }
}

void setHudRenderBin(osg::Node& node, HudRenderBin bin)
{
  // OSG draws lower bin numbers first, which puts texts over pictures. An existing state set is
  // kept and only its bin details change.
  node.getOrCreateStateSet()->setRenderBinDetails(bin, HUD_RENDER_BIN_NAME, osg::StateSet::USE_RENDERBIN_DETAILS);
}

} }
