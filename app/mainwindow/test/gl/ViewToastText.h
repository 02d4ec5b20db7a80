#pragma once

#include <QString>
#include <QWidget>
#include "app/extensions/ExtensionConstants.h"
#include "app/mainwindow/kelMainWindow.h"
#include "qttoolkit/widgets/ClickableLabel.h"

/// The text of the toast over the window's 3-D view; empty when none was shown.
inline QString viewToastText(const Orvane::Gui::kelMainWindow& window)
{
  const QWidget* view = window.findChild<QWidget*>(Orvane::Extensions::DISPLAY_MAIN_VIEWER);
  for (const auto* label : view->findChildren<kelQt::ClickableLabel*>(QString(), Qt::FindDirectChildrenOnly))
    return label->text();
  return QString();
}
