/*
 * Converts colours component by component in the order red, green, blue, alpha, and chooses a text
 * decoding by searching for the UTF-8 degree sign.
 */
#include "qttoolkit/widgets/QtConversion.h"

#include <QStringList>
#include "core/text/StringUtils.h"

namespace kelQt {

namespace {

/// A 0-to-1 component as 0 to 255, in double precision and truncated toward zero.
int toByte(float component)
{
  // Truncation makes 0.5 (127.5) come out as 127; only a full 1.0 reaches 255.
  return static_cast<int>(component * 255.0);
}

}

QColor getQtColorFromOsg(const osg::Vec4f& color)
{
  QColor result;
  result.setRgb(toByte(color.r()), toByte(color.g()), toByte(color.b()), toByte(color.a()));
  return result;
}

osg::Vec4f getOsgColorFromQt(const QColor& color)
{
  return osg::Vec4f(color.red() / 255.f, color.green() / 255.f, color.blue() / 255.f, color.alpha() / 255.f);
}

QString getQStringFromQColor(const QColor& color)
{
  return QString("%1,%2,%3,%4").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QColor getQColorFromQString(const QString& text)
{
  // Empty parts are kept, so "1,,3,4" still counts four parts and reads as 1, 0, 3, 4, while
  // "1,2,3" gives an invalid colour.
  const QStringList parts = text.split(",", Qt::KeepEmptyParts, Qt::CaseSensitive);
  if (parts.size() != 4)
    return QColor();
  return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

QString translateDegreeSymbol(const std::string& text)
{
  if (text.find(kelCore::STR_DEGREE_SYMBOL_UTF8) != std::string::npos)
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  return QString::fromLatin1(text.c_str());
}

}
