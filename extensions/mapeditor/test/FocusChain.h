#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace mapEditorTest {

/// The names of the panel's controls that the Tab key visits from the first one on, in order, at most
/// `most` of them: unnamed widgets and Qt's own inner ones (a spin box's line edit takes the focus for
/// the spin box) are passed over.
inline QStringList tabStops(const QWidget& panel, QWidget* first, int most)
{
  QStringList visited;
  QWidget* widget = first;
  do
  {
    if (panel.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
        !widget->objectName().startsWith("qt_"))
      visited << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != first && visited.size() < most);
  return visited;
}

}
