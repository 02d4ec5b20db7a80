/*
 * Lets QDialog handle the close event first, then announces it through closedGui.
 */
#include "qttoolkit/entitytree/FilterDialog.h"

#include <QCloseEvent>

namespace kelQt {

FilterDialog::FilterDialog(QWidget* parent)
  : QDialog(parent)
{
}

void FilterDialog::closeEvent(QCloseEvent* event)
{
  QDialog::closeEvent(event);
  emit closedGui();
}

}
