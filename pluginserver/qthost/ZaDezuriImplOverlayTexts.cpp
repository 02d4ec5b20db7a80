/*
 * Passes the overlay text calls of plug-ins on to overlayTextManager_, which exists only after
 * initializeOverlayTextManager() got both a view and a group. Until then the calls report failure.
 * Creation and removal also turn exceptions into a reported error and a failure value.
 */
#include "pluginserver/qthost/ZaDezuriImpl.h"

#include "pluginserver/qthost/OverlayTextManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/CaughtExceptionReport.h"

namespace PIServer
{

// If either pointer is null, nothing changes and a manager made earlier stays in place.
void ZaDezuriImpl::initializeOverlayTextManager(osgViewer::View* hudView, osg::Group* hudGroup)
{
  if (hudView && hudGroup)
    overlayTextManager_ = std::make_unique<OverlayTextManager>(hudView, hudGroup);
}

int ZaDezuriImpl::createOverlayText(const ZADezuri::PIOverlayText* record)
{
  if (!record)
    return OverlayTextManager::INVALID_ID;
  if (!overlayTextManager_ || !server_)
    return 0;
  try
  {
    // The manager also gets a label naming the plug-in that is calling, so the server is needed
    // here besides the manager.
    return overlayTextManager_->createOverlayText(
      record, "ZADezuri::createOverlayText [" + server_->senderPluginName() + "]");
  }
  catch (...)
  {
    reportCaughtException("during createOverlayText");
    return 0;
  }
}

int ZaDezuriImpl::updateOverlayText(int id, const ZADezuri::PIOverlayText* record)
{
  return overlayTextManager_ ? overlayTextManager_->updateOverlayText(id, record) : 1;
}

int ZaDezuriImpl::getOverlayText(int id, ZADezuri::PIOverlayText* record)
{
  return overlayTextManager_ ? overlayTextManager_->getOverlayText(id, record) : 1;
}

int ZaDezuriImpl::removeOverlayText(int id)
{
  if (!overlayTextManager_)
    return 1;
  try
  {
    return overlayTextManager_->removeOverlayText(id);
  }
  catch (...)
  {
    reportCaughtException("during removeOverlayText");
    return 1;
  }
}

int ZaDezuriImpl::setOverlayTextBackgroundColor(int id, unsigned int color)
{
  if (!overlayTextManager_)
  {
    errorMsg_("setOverlayTextBackgroundColor() failed, overlay manager not configured.  Internal error.\n");
    return 1;
  }
  if (overlayTextManager_->setBackgroundColor(id, color) != 0)
  {
    errorMsg_("setOverlayTextBackgroundColor() failed, invalid overlay ID.\n");
    return 1;
  }
  return 0;
}

// Once color is known to be non-null it is written on failure too, so the caller does not read an
// unset variable.
int ZaDezuriImpl::getOverlayTextBackgroundColor(int id, unsigned int* color)
{
  if (!color)
  {
    errorMsg_("getOverlayTextBackgroundColor() failed, color parameter is not correctly set.\n");
    return 1;
  }
  if (!overlayTextManager_)
  {
    *color = 0;
    errorMsg_("getOverlayTextBackgroundColor() failed, overlay manager not configured.  Internal error.\n");
    return 1;
  }
  // Starting from 0 gives the output a defined value even if the manager leaves it alone for an
  // unknown ID.
  uint32_t value = 0;
  const int result = overlayTextManager_->getBackgroundColor(id, value);
  *color = value;
  if (result != 0)
  {
    errorMsg_("getOverlayTextBackgroundColor() failed, invalid overlay ID.\n");
    return 1;
  }
  return 0;
}

}
