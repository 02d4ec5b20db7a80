#include "qttoolkit/entitytree/EntityFilter.h"

namespace kelQt {

EntityFilter::EntityFilter(QObject* parent)
  : QObject(parent)
{
}

EntityFilter::~EntityFilter() = default;

}
