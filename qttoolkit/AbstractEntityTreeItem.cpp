/*
 * Compiles the defaulted destructor here instead of in each including file.
 */
#include "qttoolkit/AbstractEntityTreeItem.h"

namespace kelQt {

AbstractEntityTreeItem::~AbstractEntityTreeItem() = default;

}
