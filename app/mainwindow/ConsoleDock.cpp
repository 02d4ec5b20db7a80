/*
 * Puts a flat list of the console's lines into a dock at the bottom of the window.
 */
#include "app/mainwindow/ConsoleDock.h"

#include <QMainWindow>
#include <QTreeView>
#include "qttoolkit/console/ConsoleDataModel.h"

namespace Orvane { namespace Gui {

ConsoleDock::ConsoleDock(kelQt::ConsoleDataModel& lines, kelQt::Settings* settings, QMainWindow& window)
  : DockWidget("Console", settings, &window)
{
  window.addDockWidget(Qt::BottomDockWidgetArea, this);
  auto* view = new QTreeView(this);
  view->setObjectName("ConsoleView");
  view->setRootIsDecorated(false);
  // Spares the view measuring every row, which requires rows of equal height.
  view->setUniformRowHeights(true);
  view->setModel(&lines);
  connect(&lines, &QAbstractItemModel::rowsInserted, view, &QTreeView::scrollToBottom);
  setWidget(view);
}

} }
