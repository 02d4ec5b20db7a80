/*
 * Copies a point's x, y and z, in that order, into a vector.
 */
#include "plugins/common/pluginutils/PUTransformAlgorithm.h"

kelCore::Vec3 PUTransformAlgorithm::pointToVec_(const DOVeri::PIPoint& point) const
{
  return kelCore::Vec3(point.x, point.y, point.z);
}
