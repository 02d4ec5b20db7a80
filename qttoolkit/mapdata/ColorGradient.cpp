/*
 * Keeps a colour ramp in an osg::TransferFunction1D and converts between Qt and OSG colours at its
 * edges. The QColor overloads translate their arguments and hand over to the osg::Vec4f ones,
 * which do the position checks. Replacing the stops or removing one is prepared in a local map and
 * assigned in one go, so a refused call leaves the ramp as it was. The presets are fixed stop maps
 * passed to the constructor, while interpolate blends two colours without any ramp.
 */
#include <cmath>
#include "qttoolkit/mapdata/ColorGradient.h"
#include "qttoolkit/widgets/QtConversion.h"

namespace kelQt {

namespace
{

/// Whether the gradient stores a stop at the position.
bool isValidPosition(float position)
{
  // Both ends count as inside, so 0 and 1 are accepted and 1.01 is not.
  return !std::isnan(position) && position >= 0.f && position <= 1.f;
}

std::map<float, osg::Vec4f> toOsgColors(const std::map<float, QColor>& colors)
{
  std::map<float, osg::Vec4f> osgColors;
  for (const auto& stop : colors)
    osgColors.emplace(stop.first, getOsgColorFromQt(stop.second));
  return osgColors;
}

}

ColorGradient::ColorGradient()
  : ColorGradient(std::map<float, osg::Vec4f>{
      {0.f, osg::Vec4f(0, 0, 1, 1)},
      {0.25f, osg::Vec4f(0, 1, 1, 1)},
      {0.5f, osg::Vec4f(0, 1, 0, 1)},
      {0.75f, osg::Vec4f(1, 1, 0, 1)},
      {1.f, osg::Vec4f(1, 0, 0, 1)}})
{
}

ColorGradient::ColorGradient(const std::map<float, QColor>& colors)
  : ColorGradient(toOsgColors(colors))
{
}

ColorGradient::ColorGradient(const std::map<float, osg::Vec4f>& colors)
  : function_(new osg::TransferFunction1D)
{
  // Clearing comes first because setColors leaves the function untouched when it refuses a map,
  // and its result is not looked at here.
  clearColors();
  setColors(colors);
}

ColorGradient::~ColorGradient() = default;

ColorGradient ColorGradient::newDefaultGradient()
{
  return ColorGradient();
}

ColorGradient ColorGradient::newDarkGradient()
{
  return ColorGradient(std::map<float, osg::Vec4f>{
    {0.f, osg::Vec4f(0, 0, 0, 1)},
    {0.2f, osg::Vec4f(0, 0, 1, 1)},
    {0.4f, osg::Vec4f(0, 1, 1, 1)},
    {0.5f, osg::Vec4f(0, 1, 0, 1)},
    {0.6f, osg::Vec4f(1, 1, 0, 1)},
    {0.8f, osg::Vec4f(1, 0, 0, 1)},
    {1.f, osg::Vec4f(0, 0, 0, 1)}});
}

ColorGradient ColorGradient::newGreyscaleGradient()
{
  return ColorGradient(std::map<float, osg::Vec4f>{{0.f, osg::Vec4f(0, 0, 0, 1)}, {1.f, osg::Vec4f(1, 1, 1, 1)}});
}

ColorGradient ColorGradient::newDopplerGradient()
{
  // The first two stops share one grey, so the ramp is flat from 0 to 0.00170775 before it blends
  // towards cyan.
  return ColorGradient(std::map<float, osg::Vec4f>{
    {0.f, osg::Vec4f(0.753f, 0.753f, 0.753f, 1)},
    {0.00170775f, osg::Vec4f(0.753f, 0.753f, 0.753f, 1)},
    {0.126281f, osg::Vec4f(0, 0.878f, 1, 1)},
    {0.250854f, osg::Vec4f(0, 0.941f, 0, 1)},
    {0.375427f, osg::Vec4f(0, 0.584f, 0, 1)},
    {0.5f, osg::Vec4f(0, 0.333f, 0, 1)},
    {0.626838f, osg::Vec4f(1, 1, 0, 1)},
    {0.749146f, osg::Vec4f(1, 0.5f, 0, 1)},
    {0.875984f, osg::Vec4f(1, 0, 0, 1)},
    {0.998292f, osg::Vec4f(1, 0, 1, 1)},
    {1.f, osg::Vec4f(1, 1, 1, 1)}});
}

QColor ColorGradient::colorAt(float position) const
{
  return getQtColorFromOsg(osgColorAt(position));
}

osg::Vec4f ColorGradient::osgColorAt(float position) const
{
  // In the default ramp, 0.125 lies halfway between the stops at 0 and 0.25 and gives (0, 0.5, 1,
  // 1).
  return function_->getColor(position);
}

int ColorGradient::setColor(float position, const osg::Vec4f& color)
{
  if (!isValidPosition(position))
    return 1;
  function_->setColor(position, color, true);
  return 0;
}

int ColorGradient::setColor(float position, const QColor& color)
{
  return setColor(position, getOsgColorFromQt(color));
}

int ColorGradient::removeColor(float position)
{
  osg::TransferFunction1D::ColorMap colorMap = function_->getColorMap();
  // The count is tested before the erase, and the erase works on a copy. With stops at 0, 0.5 and
  // 1, removing 0.5 succeeds, and any removal after it returns 1.
  if (colorMap.size() <= 2 || colorMap.erase(position) == 0)
    return 1;
  function_->assign(colorMap);
  return 0;
}

void ColorGradient::clearColors()
{
  function_->clear(osg::Vec4f(1, 1, 1, 1));
}

int ColorGradient::colorCount() const
{
  return static_cast<int>(function_->getColorMap().size());
}

std::map<float, QColor> ColorGradient::colors() const
{
  std::map<float, QColor> result;
  for (const auto& stop : function_->getColorMap())
    result.emplace(stop.first, getQtColorFromOsg(stop.second));
  return result;
}

std::map<float, osg::Vec4f> ColorGradient::getColorMap() const
{
  const osg::TransferFunction1D::ColorMap& colorMap = function_->getColorMap();
  return std::map<float, osg::Vec4f>(colorMap.begin(), colorMap.end());
}

int ColorGradient::setColors(const std::map<float, QColor>& colors)
{
  return setColors(toOsgColors(colors));
}

int ColorGradient::setColors(const std::map<float, osg::Vec4f>& colors)
{
  if (colors.size() < 2)
    return 1;
  osg::TransferFunction1D::ColorMap stops;
  for (const auto& stop : colors)
  {
    // A map with positions -0.5, 0 and 1 keeps two stops and is accepted; one with 0.5 and 1.5
    // keeps a single stop and is refused below.
    if (isValidPosition(stop.first))
      stops.emplace(stop.first, stop.second);
  }
  if (stops.size() < 2)
    return 1;
  function_->assign(stops);
  return 0;
}

bool ColorGradient::operator==(const ColorGradient& other) const
{
  return function_->getColorMap() == other.function_->getColorMap();
}

bool ColorGradient::operator!=(const ColorGradient& other) const
{
  return !(*this == other);
}

QColor ColorGradient::interpolate(const QColor& lowColor, const QColor& highColor, float low, float value, float high)
{
  double t = 1;
  // Strictly between the bounds t is the fraction of the way: low 10, value 15, high 30 gives 5 /
  // 20 = 0.25, so a channel going from 0.2 to 0.6 becomes 0.3. At or above high, t keeps its
  // initial 1.
  if (low < value && value < high && high - low != 0)
    t = (static_cast<double>(value) - low) / (static_cast<double>(high) - low);
  else if (low >= value)
    t = 0;
  const auto blend = [t](qreal lowChannel, qreal highChannel) { return lowChannel + t * (highChannel - lowChannel); };
  return QColor::fromRgbF(blend(lowColor.redF(), highColor.redF()), blend(lowColor.greenF(), highColor.greenF()),
    blend(lowColor.blueF(), highColor.blueF()), blend(lowColor.alphaF(), highColor.alphaF()));
}

}
