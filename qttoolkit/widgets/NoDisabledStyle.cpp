/*
 * Hands a disabled widget's icon pixmap back as it came, so the base style's greying never runs on
 * it.
 */
#include "qttoolkit/widgets/NoDisabledStyle.h"

namespace kelQt {

NoDisabledStyle::~NoDisabledStyle()
{
}

QPixmap NoDisabledStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const
{
  if (iconMode == QIcon::Disabled || !baseStyle())
    return pixmap;
  return baseStyle()->generatedIconPixmap(iconMode, pixmap, option);
}

}
