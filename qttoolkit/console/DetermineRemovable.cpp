#include "qttoolkit/console/DetermineRemovable.h"

namespace kelQt {

DetermineRemovable::~DetermineRemovable() = default;

}
