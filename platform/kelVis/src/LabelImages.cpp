#include "kelVis/LabelImages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>
#include <osgText/Font>
#include <osgText/Glyph>

namespace kelVis {

namespace {

/// The side of a page, in texels, unless a picture needs more.
constexpr int kLabelPageSize = 1024;
/// Pictures' places are rounded up to these steps, so that places taken back fit other pictures.
constexpr int kLabelWidthStep = 8;
constexpr int kLabelHeightStep = 4;
/// How much wider than a picture a place taken back may be for the picture to take it.
constexpr int kLabelSpareWidth = 4 * kLabelWidthStep;

/// The eight directions an outline copies the text in.
const osg::Vec2f kLabelOutlineDirections[] = {
  {-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};

int labelRoundUp(int value, int step)
{
  return (value + step - 1) / step * step;
}

/// Where a block of `width` x `height` pixels starts (its top left), for an alignment.
osg::Vec2f labelBlockOrigin(osgText::Text::AlignmentType alignment, float width, float height)
{
  float x = 0.0f, y = 0.0f;
  switch (alignment)
  {
  case osgText::Text::CENTER_TOP: case osgText::Text::CENTER_CENTER: case osgText::Text::CENTER_BOTTOM:
  case osgText::Text::CENTER_BASE_LINE: case osgText::Text::CENTER_BOTTOM_BASE_LINE:
    x = -0.5f * width;
    break;
  case osgText::Text::RIGHT_TOP: case osgText::Text::RIGHT_CENTER: case osgText::Text::RIGHT_BOTTOM:
  case osgText::Text::RIGHT_BASE_LINE: case osgText::Text::RIGHT_BOTTOM_BASE_LINE:
    x = -width;
    break;
  default:
    break;
  }
  switch (alignment)
  {
  case osgText::Text::LEFT_CENTER: case osgText::Text::CENTER_CENTER: case osgText::Text::RIGHT_CENTER:
    y = 0.5f * height;
    break;
  case osgText::Text::LEFT_BOTTOM: case osgText::Text::CENTER_BOTTOM: case osgText::Text::RIGHT_BOTTOM:
  case osgText::Text::LEFT_BOTTOM_BASE_LINE: case osgText::Text::CENTER_BOTTOM_BASE_LINE:
  case osgText::Text::RIGHT_BOTTOM_BASE_LINE:
    y = height;
    break;
  default:
    break;
  }
  return osg::Vec2f(x, y);
}

/// A glyph laid out: its coverage image (one byte a texel, bottom row first) and its low corner in
/// pixels from the start of its text block.
struct LaidGlyph
{
  const osgText::Glyph* glyph;
  osg::Vec2f low;
};

/// The coverage of a `width` x `height` grid whose texel (x, y) `at` gives, at a point between
/// texel centres (texels from the first one's centre), 0 outside.
template <typename At>
float labelCoverageAt(const At& at, int width, int height, float x, float y)
{
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const float ax = x - fx, ay = y - fy;
  const auto inside = [&](int cx, int cy) {
    return cx < 0 || cy < 0 || cx >= width || cy >= height ? 0.0f : at(cx, cy);
  };
  return (inside(x0, y0) * (1.0f - ax) + inside(x0 + 1, y0) * ax) * (1.0f - ay) +
         (inside(x0, y0 + 1) * (1.0f - ax) + inside(x0 + 1, y0 + 1) * ax) * ay;
}

}

LabelImages::Style LabelImages::Style::of(osgText::Text& text)
{
  const float height = text.getCharacterHeight();
  return Style{text.getFont(), text.getFontWidth(), text.getFontHeight(), height, text.getCharacterAspectRatio(),
    text.getLineSpacing(), text.getAlignment(), text.getPosition(), text.getBackdropType() != osgText::Text::NONE,
    osg::Vec2f(text.getBackdropHorizontalOffset() * height, text.getBackdropVerticalOffset() * height)};
}

bool LabelImages::Style::operator<(const Style& other) const
{
  const auto tied = [](const Style& s) {
    return std::tie(s.font, s.fontWidth, s.fontHeight, s.height, s.aspectRatio, s.lineSpacing, s.alignment,
      s.offset, s.outlined, s.outlineStep);
  };
  return tied(*this) < tied(other);
}

bool LabelImages::Key::operator<(const Key& other) const
{
  if (style < other.style)
    return true;
  if (other.style < style)
    return false;
  return std::tie(text, color, backdrop) < std::tie(other.text, other.color, other.backdrop);
}

/// A picture as its holders share it: it gives its place back when the last one lets it go.
struct LabelImages::Held : Image
{
  Held(LabelImages& images, Key key) : owner(images), key(std::move(key)) {}
  ~Held() { owner.release_(key, slot); }
  LabelImages& owner;
  Key key;
  /// None (no texels) while it draws nothing.
  Slot slot;
};

LabelImages::LabelImages() = default;
LabelImages::~LabelImages() = default;

std::shared_ptr<const LabelImages::Image> LabelImages::imageOf(const Style& style, const osgText::String& text,
  const osg::Vec4ub& color, const osg::Vec4ub& backdrop)
{
  Key key{style, std::vector<unsigned int>(text.begin(), text.end()), color, backdrop};
  std::weak_ptr<const Image>& found = images_[key];
  if (std::shared_ptr<const Image> held = found.lock())
    return held;
  auto made = std::make_shared<Held>(*this, key);
  found = made;

  osgText::Font* font = style.font;
  if (!font || style.fontHeight == 0)
    return made;
  // The glyphs of each line laid out from its own start, then the block aligned and offset.
  const osgText::FontResolution resolution(style.fontWidth, style.fontHeight);
  const float height = style.height;
  const float width = height / style.aspectRatio;
  const float lineHeight = height * (1.0f + style.lineSpacing);
  std::vector<LaidGlyph> laid;
  float blockWidth = 0.0f, cursor = 0.0f;
  int lines = 1;
  for (unsigned int code : text)
  {
    if (code == '\n')
    {
      cursor = 0.0f;
      ++lines;
      continue;
    }
    osgText::Glyph* glyph = font->getGlyph(resolution, code);
    if (!glyph)
      continue;
    laid.push_back({glyph, osg::Vec2f(cursor + glyph->getHorizontalBearing().x() * width,
                             -lineHeight * static_cast<float>(lines - 1) + glyph->getHorizontalBearing().y() * height)});
    cursor += glyph->getHorizontalAdvance() * width;
    blockWidth = std::max(blockWidth, cursor);
  }
  // The first line's base line sits a character height under the block's top, less the descent.
  const osg::Vec2f start = labelBlockOrigin(style.alignment, blockWidth, lineHeight * static_cast<float>(lines)) +
                           osg::Vec2f(style.offset.x(), style.offset.y() - 0.8f * height);

  // The picture's texels are the screen's pixels and its corners lie whole pixels from the label's
  // position: drawn at a whole pixel (see ScreenBatchGeometry), each texel is one pixel, drawn as it
  // is. Each glyph starts at its nearest pixel; its texels span its pixels over its texels, which
  // the font made at about the pixels' size, and are taken at the pixels' centres.
  const osg::Vec2f texel(width / static_cast<float>(style.fontHeight), height / static_cast<float>(style.fontHeight));
  struct Footprint
  {
    const osgText::Glyph* glyph;
    int x, y, columns, rows;
  };
  std::vector<Footprint> footprints;
  int lowX = INT_MAX, lowY = INT_MAX, highX = INT_MIN, highY = INT_MIN;
  for (const LaidGlyph& glyph : laid)
  {
    if (glyph.glyph->s() <= 0 || glyph.glyph->t() <= 0 || !glyph.glyph->data())
      continue;
    const osg::Vec2f at = glyph.low + start;
    const Footprint footprint{glyph.glyph, static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())),
      static_cast<int>(std::ceil(texel.x() * static_cast<float>(glyph.glyph->s()))),
      static_cast<int>(std::ceil(texel.y() * static_cast<float>(glyph.glyph->t())))};
    footprints.push_back(footprint);
    lowX = std::min(lowX, footprint.x);
    lowY = std::min(lowY, footprint.y);
    highX = std::max(highX, footprint.x + footprint.columns);
    highY = std::max(highY, footprint.y + footprint.rows);
  }
  if (footprints.empty())
    return made;
  // A texel of nothing round the text (and its outline), so that the quad's edges draw nothing.
  const osg::Vec2f reach = style.outlined ? osg::Vec2f(std::abs(style.outlineStep.x()), std::abs(style.outlineStep.y()))
                                          : osg::Vec2f();
  const int marginX = 1 + static_cast<int>(std::ceil(reach.x()));
  const int marginY = 1 + static_cast<int>(std::ceil(reach.y()));
  const int originX = lowX - marginX, originY = lowY - marginY;
  const int columns = highX - lowX + 2 * marginX;
  const int rows = highY - lowY + 2 * marginY;

  // The text's coverage, each glyph drawn over those before it.
  std::vector<float> cover(static_cast<size_t>(columns * rows), 0.0f);
  for (const Footprint& footprint : footprints)
  {
    const osgText::Glyph& glyph = *footprint.glyph;
    const auto texelAt = [&glyph](int c, int r) {
      return static_cast<float>(glyph.data()[r * glyph.getRowSizeInBytes() + c]) / 255.0f;
    };
    for (int r = 0; r < footprint.rows; ++r)
      for (int c = 0; c < footprint.columns; ++c)
      {
        const float alpha = labelCoverageAt(texelAt, glyph.s(), glyph.t(), (static_cast<float>(c) + 0.5f) / texel.x() - 0.5f,
          (static_cast<float>(r) + 0.5f) / texel.y() - 0.5f);
        float& at = cover[static_cast<size_t>((footprint.y - originY + r) * columns + footprint.x - originX + c)];
        at += alpha * (1.0f - at);
      }
  }
  const auto coverAt = [&cover, columns](int x, int y) { return cover[static_cast<size_t>(y * columns + x)]; };
  const osg::Vec2f origin(static_cast<float>(originX), static_cast<float>(originY));

  made->slot = place_(columns, rows);
  Page& page = pages_[made->slot.page];
  const float textAlpha = static_cast<float>(color.a()) / 255.0f;
  const float backdropAlpha = static_cast<float>(backdrop.a()) / 255.0f;
  for (int y = 0; y < rows; ++y)
  {
    unsigned char* texels = page.image->data(made->slot.x, made->slot.y + y);
    for (int x = 0; x < columns; ++x, texels += 4)
    {
      const float ink = coverAt(x, y) * textAlpha;
      // The outline's copies drawn over one another, then the text over them.
      float clear = 1.0f;
      if (style.outlined)
        for (const osg::Vec2f& direction : kLabelOutlineDirections)
        {
          const float fx = static_cast<float>(x) - direction.x() * reach.x();
          const float fy = static_cast<float>(y) - direction.y() * reach.y();
          clear *= 1.0f - backdropAlpha * labelCoverageAt(coverAt, columns, rows, fx, fy);
        }
      const float outline = (1.0f - clear) * (1.0f - ink);
      const float alpha = ink + outline;
      for (int channel = 0; channel < 3; ++channel)
      {
        const float textValue = static_cast<float>(color[channel]);
        const float backdropValue = static_cast<float>(backdrop[channel]);
        const float value = alpha > 0.0f ? (textValue * ink + backdropValue * outline) / alpha
                                         : (style.outlined ? backdropValue : textValue);
        texels[channel] = static_cast<unsigned char>(std::lround(std::min(255.0f, value)));
      }
      texels[3] = static_cast<unsigned char>(std::lround(255.0f * alpha));
    }
  }
  page.image->dirty();
  const osg::Vec2f pageSize(static_cast<float>(page.image->s()), static_cast<float>(page.image->t()));
  made->texture = page.texture.get();
  made->low = origin;
  made->high = origin + osg::Vec2f(static_cast<float>(columns), static_cast<float>(rows));
  made->texLow = osg::Vec2f(static_cast<float>(made->slot.x) / pageSize.x(), static_cast<float>(made->slot.y) / pageSize.y());
  made->texHigh = osg::Vec2f(static_cast<float>(made->slot.x + columns) / pageSize.x(),
    static_cast<float>(made->slot.y + rows) / pageSize.y());
  return made;
}

LabelImages::Slot LabelImages::place_(int width, int height)
{
  // A texel of nothing after each picture, so that a pixel at its edge reads none of its neighbours.
  const int needWidth = labelRoundUp(width + 1, kLabelWidthStep);
  const int needHeight = labelRoundUp(height + 1, kLabelHeightStep);
  Slot slot;
  const auto taken = std::find_if(free_.begin(), free_.end(), [&](const Slot& free) {
    return free.height == needHeight && free.width >= needWidth && free.width <= needWidth + kLabelSpareWidth;
  });
  if (taken != free_.end())
  {
    slot = *taken;
    *taken = free_.back();
    free_.pop_back();
  }
  else
  {
    bool found = false;
    for (size_t p = 0; p < pages_.size() && !found; ++p)
    {
      Page& page = pages_[p];
      for (Shelf& shelf : page.shelves)
        if (shelf.height == needHeight && shelf.used + needWidth <= page.image->s())
        {
          slot = Slot{p, shelf.used, shelf.y, needWidth, needHeight};
          shelf.used += needWidth;
          found = true;
          break;
        }
      if (!found && page.shelvesHeight + needHeight <= page.image->t() && needWidth <= page.image->s())
      {
        page.shelves.push_back(Shelf{page.shelvesHeight, needHeight, needWidth});
        slot = Slot{p, 0, page.shelvesHeight, needWidth, needHeight};
        page.shelvesHeight += needHeight;
        found = true;
      }
    }
    if (!found)
    {
      Page page;
      page.image = new osg::Image;
      page.image->allocateImage(std::max(kLabelPageSize, needWidth), std::max(kLabelPageSize, needHeight), 1, GL_RGBA,
        GL_UNSIGNED_BYTE);
      std::memset(page.image->data(), 0, page.image->getTotalSizeInBytes());
      page.image->setInternalTextureFormat(GL_RGBA8);
      page.texture = new osg::Texture2D(page.image);
      // A texel to a pixel: each pixel reads the one texel it shows.
      page.texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
      page.texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
      page.texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
      page.texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
      page.texture->setResizeNonPowerOfTwoHint(false);
      page.shelves.push_back(Shelf{0, needHeight, needWidth});
      page.shelvesHeight = needHeight;
      pages_.push_back(page);
      slot = Slot{pages_.size() - 1, 0, 0, needWidth, needHeight};
      return slot;
    }
  }
  return slot;
}

void LabelImages::release_(const Key& key, const Slot& slot)
{
  const auto found = images_.find(key);
  if (found != images_.end() && found->second.expired())
    images_.erase(found);
  if (slot.width == 0)
    return;
  // Cleared, the pages hold only the pictures held.
  Page& page = pages_[slot.page];
  for (int y = 0; y < slot.height; ++y)
    std::memset(page.image->data(slot.x, slot.y + y), 0, static_cast<size_t>(slot.width) * 4);
  page.image->dirty();
  free_.push_back(slot);
}

}
