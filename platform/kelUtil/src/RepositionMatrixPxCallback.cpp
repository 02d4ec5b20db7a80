/*
 * Turns each pixel position it is told into a translation of an observed transform, and does
 * nothing once that transform is deleted.
 */
#include "kelUtil/RepositionMatrixPxCallback.h"

namespace kelUtil
{

RepositionMatrixPxCallback::RepositionMatrixPxCallback(osg::MatrixTransform* transform) : transform_(transform) {}

void RepositionMatrixPxCallback::setPosition(const std::string&, const osg::Vec2d& positionPx)
{
  osg::ref_ptr<osg::MatrixTransform> transform;
  if (transform_.lock(transform))
    transform->setMatrix(osg::Matrix::translate(positionPx.x(), positionPx.y(), 0.0));
}

}
