#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace snapshottest {

/// What gdalinfo prints about a raster file; empty when it cannot read it.
inline std::string gdalinfo(const std::string& path)
{
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("gdalinfo '" + path + "' 2>/dev/null").c_str(), "r"), pclose);
  char buffer[512];
  while (pipe && fgets(buffer, sizeof(buffer), pipe.get()))
    text += buffer;
  return text;
}

}
