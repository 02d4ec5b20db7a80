/*
 * Overrules the base view's answer to an entering drag.
 */
#include "qttoolkit/entitytree/DndTreeView.h"

#include <QDragEnterEvent>

namespace kelQt {

DndTreeView::DndTreeView(QWidget* parent)
  : QTreeView(parent)
{
}

void DndTreeView::dragEnterEvent(QDragEnterEvent* event)
{
  QTreeView::dragEnterEvent(event);
  // Comes last, since the base class may have ignored the event.
  event->acceptProposedAction();
}

}
