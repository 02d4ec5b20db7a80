#pragma once

#include <cstdint>
#include <osg/Vec4f>
#include "kelUtil/Alignment.h"
#include "plugins/common/bookmarks/BMEvents.h"

namespace osg { class Node; }

namespace Orvane { namespace BookmarkEvents {

/// The render bins of the bookmarks' HUD items: pictures in bin 1, texts after them in bin 2.
extern const char* const HUD_RENDER_BIN_NAME;
enum HudRenderBin
{
  IMAGE_RENDER_BIN = 1,
  TEXT_RENDER_BIN = 2
};

/// The colour 0xAABBGGRR as red, green, blue and alpha from 0 to 1.
osg::Vec4f colorFromAbgr(uint32_t abgr);
/// The HUD anchor of a horizontal alignment; unknown values anchor left.
kelUtil::Alignment hudAnchor(Ternelo2::BookmarkEvents::BMEvent::HorizontalAlignment alignment);
/// The HUD anchor of a vertical alignment; unknown values anchor at the top.
kelUtil::Alignment hudAnchor(Ternelo2::BookmarkEvents::BMEvent::VerticalAlignment alignment);
/// Draws the node in that bookmark render bin.
void setHudRenderBin(osg::Node& node, HudRenderBin bin);

} }
