/*
 * Hands out the lock that serialises GDAL use, from a settings object made on demand, along with
 * overflow-checked buffer sizes and error printing.
 */
#include "utils/gdal/GdalUsageConfig.h"

#include <iostream>
#include <string>

#include <cpl_error.h>

namespace GU
{

namespace
{

// Guards only the pointer below. instance() releases it before lockGdal waits for the GDAL mutex,
// so a long GDAL call does not block instance().
std::mutex instanceMutex;
UsageConfig* theInstance = nullptr;

}

UsageConfig* UsageConfig::instance()
{
  const std::lock_guard<std::mutex> lock(instanceMutex);
  if (theInstance == nullptr)
    theInstance = new UsageConfig;
  return theInstance;
}

void UsageConfig::deleteInstance()
{
  const std::lock_guard<std::mutex> lock(instanceMutex);
  delete theInstance;
  theInstance = nullptr;
}

std::recursive_mutex& UsageConfig::gdalMutex()
{
  return gdalMutex_;
}

std::unique_lock<std::recursive_mutex> lockGdal()
{
  return std::unique_lock<std::recursive_mutex>(UsageConfig::instance()->gdalMutex());
}

bool bufferBytes(std::initializer_list<int64_t> dimensions, int64_t& bytes)
{
  // An empty list gives 1. After an overflow the value left here is a wrapped product and must not
  // be used.
  bytes = 1;
  for (int64_t dimension : dimensions)
  {
    if (__builtin_mul_overflow(bytes, dimension, &bytes))
      return false;
  }
  return true;
}

void printLastGdalError()
{
  std::string message = CPLGetLastErrorMsg();
  // Messages such as those of GDALOpenUsing end in a newline, which would leave blank lines.
  while (!message.empty() && message.back() == '\n')
    message.pop_back();
  if (!message.empty())
    std::cerr << "ERROR:  " << message << "\n";
}

}
