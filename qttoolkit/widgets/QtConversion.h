#pragma once

#include <string>
#include <QColor>
#include <QString>
#include <osg/Vec4f>

namespace kelQt {

// Conversions between scene colours, Qt colours and colour text, and the decoding of text that
// may hold a degree sign.

/// The scene colour (components 0 to 1) as a Qt colour; each component times 255, truncated.
QColor getQtColorFromOsg(const osg::Vec4f& color);
/// The Qt colour as a scene colour; each 0-255 component divided by 255.
osg::Vec4f getOsgColorFromQt(const QColor& color);
/// The colour as the text "red,green,blue,alpha" in decimal ("255,0,0,255" for opaque red).
QString getQStringFromQColor(const QColor& color);
/// The colour of a "red,green,blue,alpha" text; a part that is not a number counts as 0, and a
/// text without exactly four parts gives an invalid colour.
QColor getQColorFromQString(const QString& text);
/// The text decoded as UTF-8 when it holds the UTF-8 degree sign, otherwise as Latin-1 (up to the
/// first NUL byte), so a lone 0xB0 byte also becomes the degree sign.
QString translateDegreeSymbol(const std::string& text);

}
