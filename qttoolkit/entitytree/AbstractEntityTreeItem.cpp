/*
 * Defines the virtual destructor, through which items can be deleted as their base type.
 */
#include "qttoolkit/entitytree/AbstractEntityTreeItem.h"

namespace kelQt {

AbstractEntityTreeItem::~AbstractEntityTreeItem() = default;

}
