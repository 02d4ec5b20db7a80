/*
 * Passes the parent on to Qt's item model; a non-null parent owns the model.
 */
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"

namespace kelQt {

AbstractEntityTreeModel::AbstractEntityTreeModel(QObject* parent)
  : QAbstractItemModel(parent)
{
}

AbstractEntityTreeModel::~AbstractEntityTreeModel() = default;

}
