// The host's geo-filters: the service, the file read at start-up and the save at the end.
#include "pluginserver/server/PluginServer.h"

#include <memory>
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "utils/geofilters/GeoFilterDeserializer.h"
#include "utils/geofilters/GeoFilterManagerLocal.h"
#include "utils/geofilters/GeoFilterSerializer.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/server/GeoFilterAdapter.h"
#include "pluginserver/server/ServiceManager.h"
#include "utils/system/AbstractConsole.h"

PluginServer::GeoFilterService::GeoFilterService(std::unique_ptr<PIServer::GeoFilterAdapter> adapter)
  : adapter_(std::move(adapter))
{
}

PluginServer::GeoFilterService::~GeoFilterService() = default;

ZADezuri::BindableInterface* PluginServer::GeoFilterService::getInterface()
{
  return adapter_.get();
}

std::string PluginServer::GeoFilterService::getName() const
{
  return PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME;
}

std::string PluginServer::defaultGeoFilterFilename_()
{
  const std::string home = getPluginIniDirectory();
  return (home.empty() ? std::string(".") : home) + "/GeoFilter.prefs";
}

int PluginServer::initializeGeoFilters(const std::string& filename)
{
  // A second start-up first withdraws and saves what the first one made.
  releaseGeoFilters_();
  geoFilterManager_ = std::make_unique<UTILS::GeoFilterManagerLocal>();
  auto adapter = std::make_unique<PIServer::GeoFilterAdapter>(*geoFilterManager_);
  PIServer::GeoFilterAdapter& reader = *adapter;
  geoFilterService_ = std::make_unique<GeoFilterService>(std::move(adapter));
  registerService(geoFilterService_.get());

  int status = 0;
  // A named file that is no regular file (a folder, which holds no filters, or a FIFO, which would hold the
  // start) counts as one that cannot be read, so that the default file is read and its filters are not left out
  // of the file saved at the end.
  std::unique_ptr<kelCore::RegularFileStream> in;
  if (!filename.empty())
  {
    in = std::make_unique<kelCore::RegularFileStream>(filename);
    if (!in->is_open())
      status = -1;
  }
  std::string read = filename;
  if (!in || !in->is_open())
  {
    read = geoFilterFilename_;
    in = std::make_unique<kelCore::RegularFileStream>(read);
  }
  geoFilterFileUnread_ = read == geoFilterFilename_ && !in->is_open() && !kelCore::isMissing(read);
  if (in->is_open())
  {
    UTILS::GeoFilterDeserializer deserializer(reader);
    const int result = deserializer.readFromStream(*in, *geoFilterManager_);
    if (!deserializer.readError().empty())
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << read << ": " << deserializer.readError()
                                                 << "; no geo-filter of the file is read\n";
      geoFilterFileUnread_ = read == geoFilterFilename_;
    }
    if (result < 0)
      status = -2;
    else if (result > 0)
      status = 1;
  }

  geoFilterListener_ = std::make_unique<Listener>();
  geoFilterManager_->addListener(geoFilterListener_.get());
  return status;
}

void PluginServer::toggleGeoFilters()
{
  if (!geoFilterManager_)
    return;
  const std::vector<UTILS::GeoFilter*> filters = geoFilterManager_->getGeoFilters();
  size_t visible = 0;
  for (const UTILS::GeoFilter* filter : filters)
  {
    if (filter->isVisible())
      ++visible;
  }
  const bool show = visible < filters.size() - visible;
  for (UTILS::GeoFilter* filter : filters)
    geoFilterManager_->setVisible(filter, show);
}

void PluginServer::releaseGeoFilters_()
{
  if (geoFilterService_)
  {
    unregisterService(geoFilterService_.get());
    geoFilterService_.reset();
  }
  if (!geoFilterManager_)
    return;
  // The file is replaced whole, so that a failed write keeps the filters saved before; a file that could not be
  // read is not replaced, as the filters it holds would be lost.
  UTILS::AbstractConsole* console = getConsole();
  if (geoFilterListener_->changed && geoFilterFileUnread_)
  {
    if (console)
      console->addError("Could not save the geo-filters to %s: the file could not be read, and saving would "
        "replace the geo-filters it holds\n", geoFilterFilename_.c_str());
  }
  else if (geoFilterListener_->changed &&
           UTILS::GeoFilterSerializer().writeToFile(*geoFilterManager_, geoFilterFilename_) != 0)
  {
    if (console)
      console->addError("Could not save the geo-filters to %s\n", geoFilterFilename_.c_str());
  }
  geoFilterManager_->removeListener(geoFilterListener_.get());
  geoFilterListener_.reset();
  geoFilterManager_.reset();
}
