#pragma once

#include <QTreeView>

class QDragEnterEvent;

namespace kelQt {

/// The tree view of the entity list: it accepts every drag that enters it, whatever the data;
/// whoever watches the view handles the drop.
class DndTreeView : public QTreeView
{
  Q_OBJECT

public:
  explicit DndTreeView(QWidget* parent = nullptr);

protected:
  /// Runs the item view's own handling, then accepts the proposed drop action.
  void dragEnterEvent(QDragEnterEvent* event) override;
};

}
