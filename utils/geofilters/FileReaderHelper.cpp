/*
 * Passes creation on to GeoFilterFactory and answers every other call with a fixed result, storing
 * nothing. A filter handed to addFilter or replaceFilter is neither kept nor deleted, so it
 * remains the caller's to delete.
 */
#include "utils/geofilters/FileReaderHelper.h"

#include "utils/geofilters/GeoFilterFactory.h"

namespace UTILS
{

GeoFilter* FileReaderHelper::createFilter(GeoFilter::GeoFilterType_t type)
{
  return GeoFilterFactory::createFilter(type);
}

int FileReaderHelper::addFilter(GeoFilter* /*filter*/)
{
  return 1;
}

void FileReaderHelper::removeFilter(GeoFilter* /*filter*/)
{
}

int FileReaderHelper::replaceFilter(GeoFilter* /*oldFilter*/, GeoFilter* /*newFilter*/)
{
  return 1;
}

int FileReaderHelper::setVisible(GeoFilter* /*filter*/, bool /*visible*/)
{
  return 1;
}

void FileReaderHelper::clearFilters()
{
}

std::vector<GeoFilter*> FileReaderHelper::getGeoFilters() const
{
  return {};
}

GeoFilter* FileReaderHelper::geoFilter(const std::string& /*name*/) const
{
  // No name can match, so callers have to expect null.
  return nullptr;
}

void FileReaderHelper::addListener(GeoFilterServerListener* /*listener*/)
{
}

void FileReaderHelper::removeListener(GeoFilterServerListener* /*listener*/)
{
}

}
