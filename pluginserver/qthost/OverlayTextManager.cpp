/*
 * Turns the plug-ins' overlay records into texts of a HUD manager and back. Creating and updating
 * both go through translate_, which splits the font string, scales the size and maps the alignment
 * bits and the packed colour; getOverlayText undoes these steps. The identifiers live in an
 * ordered map of weak pointers, so a text can vanish while its identifier stays taken until
 * removeOverlayText.
 */
#include "pluginserver/qthost/OverlayTextManager.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <vector>
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"
#include "utils/files/FontPath.h"

namespace PIServer
{

namespace
{

/// The render level of the overlay texts' HUD.
constexpr int RENDER_LEVEL = 10;
/// The size of a record's font that names none.
constexpr float DEFAULT_FONT_SIZE = 10.f;
/// Point sizes of records become HUD sizes by this factor.
constexpr double POINT_SIZE_FACTOR = 1.3;
constexpr double MIN_FONT_SIZE = 3.0;
constexpr double MAX_FONT_SIZE = 72.0;

/// A record in the HUD's terms.
struct HudValues
{
  kelUtil::Alignment hAlign;
  kelUtil::Alignment vAlign;
  osg::Vec4f color;
  std::string font;
  float fontSize;
};

// Red sits in the top byte and alpha in the lowest: 0xFF000080 gives red 1, green 0, blue 0 and
// alpha of about 0.502.
osg::Vec4f toColor(uint32_t rgba)
{
  return osg::Vec4f(((rgba >> 24) & 0xFF) / 255.f, ((rgba >> 16) & 0xFF) / 255.f, ((rgba >> 8) & 0xFF) / 255.f,
                    (rgba & 0xFF) / 255.f);
}

uint32_t fromColor(const osg::Vec4f& color)
{
  // The cast truncates instead of rounding, so 0.5 becomes 127 and 1.0 becomes 255.
  auto byte = [](float component) { return static_cast<uint32_t>(component * 255.f) & 0xFF; };
  return (byte(color.r()) << 24) | (byte(color.g()) << 16) | (byte(color.b()) << 8) | byte(color.a());
}

// A run of blanks counts as one separator, so no token is empty; an empty or all-blank text gives
// no tokens.
std::vector<std::string> tokens(const std::string& text)
{
  std::vector<std::string> result;
  const char* const blanks = " \n\r\t";
  size_t start = text.find_first_not_of(blanks);
  while (start != std::string::npos)
  {
    const size_t end = text.find_first_of(blanks, start);
    result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(blanks, end);
  }
  return result;
}

// The font string is a font and an optional point size: "a.ttf 12" gives a.ttf at 15.6. Further
// tokens are ignored, so a font name can't contain blanks. A size that is no number reads as 0 and
// is raised to 3; a missing size gives 10, without the factor.
HudValues translate_(const ZADezuri::PIOverlayText& record)
{
  HudValues values;
  const std::vector<std::string> font = tokens(record.fontName);
  values.font = font.empty() ? UTILS::CF_DEFAULT_FONT : font[0];
  values.fontSize = DEFAULT_FONT_SIZE;
  if (font.size() > 1)
    values.fontSize = static_cast<float>(
      std::clamp(std::strtod(font[1].c_str(), nullptr) * POINT_SIZE_FACTOR, MIN_FONT_SIZE, MAX_FONT_SIZE));
  // The bits are tested in order, so right wins over centre and top over centre; with no bit set
  // the text is left and bottom aligned.
  const int bits = record.alignment;
  values.hAlign = (bits & ZADezuri::PI_TEXTALIGN_RIGHT)      ? kelUtil::ALIGN_RIGHT
                  : (bits & ZADezuri::PI_TEXTALIGN_CENTER_X) ? kelUtil::ALIGN_CENTER_X
                                                             : kelUtil::ALIGN_LEFT;
  values.vAlign = (bits & ZADezuri::PI_TEXTALIGN_TOP)        ? kelUtil::ALIGN_TOP
                  : (bits & ZADezuri::PI_TEXTALIGN_CENTER_Y) ? kelUtil::ALIGN_CENTER_Y
                                                             : kelUtil::ALIGN_BOTTOM;
  values.color = toColor(record.color);
  return values;
}

}

OverlayTextManager::OverlayTextManager(osgViewer::View* hudView, osg::Group* hudGroup)
  : hudManager_(std::make_unique<kelUtil::HudManager>(hudView, hudGroup, RENDER_LEVEL))
{
}

OverlayTextManager::~OverlayTextManager() = default;

// An entry whose text has been deleted yields null just like a missing entry, because the observer
// pointer clears itself.
kelUtil::HudText* OverlayTextManager::text_(int id) const
{
  const auto found = texts_.find(id);
  return found == texts_.end() ? nullptr : found->second.get();
}

int OverlayTextManager::createOverlayText(const ZADezuri::PIOverlayText* record, const std::string& name)
{
  if (!record)
    return INVALID_ID;
  // The map iterates in ascending order, so the first key that differs from the counter marks a
  // gap: with 0, 1 and 3 taken the new identifier is 2.
  int id = 0;
  for (const auto& entry : texts_)
  {
    if (entry.first != id)
      break;
    ++id;
  }
  const HudValues values = translate_(*record);
  kelUtil::HudText* text =
    hudManager_->createText(record->text, record->x, record->y, record->xyInPercent, record->xyInPercent,
                            values.hAlign, values.vAlign, values.color, values.font, values.fontSize);
  if (text && !name.empty())
    text->setName(name);
  texts_[id] = text;
  return id;
}

int OverlayTextManager::updateOverlayText(int id, const ZADezuri::PIOverlayText* record)
{
  if (!record)
    return 1;
  kelUtil::HudText* text = text_(id);
  if (!text)
    return 2;
  const HudValues values = translate_(*record);
  text->update(record->text, record->x, record->y, record->xyInPercent, record->xyInPercent, values.hAlign,
               values.vAlign, values.color, values.font, values.fontSize);
  return 0;
}

int OverlayTextManager::getOverlayText(int id, ZADezuri::PIOverlayText* record) const
{
  if (!record)
    return 1;
  const kelUtil::HudText* text = text_(id);
  if (!text)
    return 2;
  record->text = text->text();
  // Fractions of a position are dropped, as the record holds whole numbers.
  record->x = static_cast<int32_t>(text->x());
  record->y = static_cast<int32_t>(text->y());
  // One flag serves both axes; reading x is enough because create and update set both alike.
  record->xyInPercent = text->xIsPercent();
  int alignment = 0;
  if (text->hAlignment() == kelUtil::ALIGN_RIGHT)
    alignment |= ZADezuri::PI_TEXTALIGN_RIGHT;
  else if (text->hAlignment() == kelUtil::ALIGN_CENTER_X)
    alignment |= ZADezuri::PI_TEXTALIGN_CENTER_X;
  if (text->vAlignment() == kelUtil::ALIGN_TOP)
    alignment |= ZADezuri::PI_TEXTALIGN_TOP;
  else if (text->vAlignment() == kelUtil::ALIGN_CENTER_Y)
    alignment |= ZADezuri::PI_TEXTALIGN_CENTER_Y;
  record->alignment = alignment;
  record->color = fromColor(text->color());
  // Dividing by the factor restores points, with six decimals: 15.6 reads back as 12.000000. A
  // clamped size comes back as the clamped one, so 1 point returns as 2.307692.
  std::ostringstream font;
  font << text->font() << " " << std::fixed << std::setprecision(6) << text->fontSize() / POINT_SIZE_FACTOR;
  record->fontName = font.str();
  return 0;
}

int OverlayTextManager::removeOverlayText(int id)
{
  const auto found = texts_.find(id);
  if (found == texts_.end())
    return 2;
  // The entry is read before the erase, which invalidates the iterator. Afterwards
  // createOverlayText may hand out the identifier again.
  hudManager_->removeText(found->second.get());
  texts_.erase(found);
  return 0;
}

int OverlayTextManager::setBackgroundColor(int id, uint32_t color)
{
  kelUtil::HudText* text = text_(id);
  if (!text)
    return 1;
  text->setBackgroundColor(toColor(color));
  return 0;
}

int OverlayTextManager::getBackgroundColor(int id, uint32_t& color) const
{
  // Cleared first so that the caller gets a defined value for an unknown identifier too.
  color = 0;
  const kelUtil::HudText* text = text_(id);
  if (!text)
    return 1;
  color = fromColor(text->backgroundColor());
  return 0;
}

}
