#pragma once

#include <QProxyStyle>

namespace kelQt {

/// A proxy style that draws the icons of disabled widgets in their normal colours; every other
/// icon mode is left to the base style (the application style when built without one).
class NoDisabledStyle : public QProxyStyle
{
  Q_OBJECT

public:
  using QProxyStyle::QProxyStyle;
  ~NoDisabledStyle() override;

  /// The pixmap unchanged for the disabled mode (or without a base style), else the base style's.
  QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const override;
};

}
