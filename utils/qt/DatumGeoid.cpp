#include "utils/qt/DatumGeoid.h"

#include <cstdlib>
#include <dlfcn.h>
#include <iostream>

namespace UTILS
{

namespace
{

/// The library names of the built-in models, by model number less 1.
const char* const s_DefaultGeoidModels[] = {"geoidgrid84", "geoidgrid96", "geoidgrid08"};

bool endsInSo(const std::string& name)
{
  return name.size() >= 3 && name.compare(name.size() - 3, 3, ".so") == 0;
}

/// The installation's library folder, where the build stages the geoid libraries; empty outside an
/// installation (start-up sets ORVANE_DIR for the program and everything it loads).
std::string installationLibraryFolder()
{
  const char* installation = std::getenv("ORVANE_DIR");
  return installation && *installation ? std::string(installation) + "/lib/amd64-linux/" : std::string();
}

/// Opens the file through the dynamic loader's search and, when that does not find a bare file
/// name, in the installation's library folder, which no deliverable's own search need hold. On
/// failure the error is the loader's text of the first attempt.
void* openLibrary(const std::string& file, std::string& error)
{
  if (void* library = dlopen(file.c_str(), RTLD_NOW))
    return library;
  const char* text = dlerror();
  error = text ? text : "";
  const std::string folder = installationLibraryFolder();
  if (folder.empty() || file.find('/') != std::string::npos)
    return nullptr;
  return dlopen((folder + file).c_str(), RTLD_NOW);
}

}

DatumGeoid::DatumGeoid() = default;

DatumGeoid::~DatumGeoid()
{
  unloadModel_();
}

int DatumGeoid::loadGeoidModel(GeoidModels_t model, const std::string& name)
{
  if (model == GEOID_NONE)
    return 0;
  if (library_ && name == name_ && model == model_)
    return 0;
  // Model numbers beyond the caller-named library have no library: they fail like a missing one.
  if (model < GEOID_NONE || model > GEOID_USER)
  {
    unloadModel_();
    return 1;
  }
  const int result = loadModel_(model == GEOID_USER ? name : s_DefaultGeoidModels[model - 1]);
  if (result == 0)
  {
    model_ = model;
    name_ = name;
  }
  return result;
}

GeoidModels_t DatumGeoid::model() const
{
  return model_;
}

const std::string& DatumGeoid::name() const
{
  return name_;
}

int DatumGeoid::loadModel_(const std::string& libraryName)
{
  if (library_)
    unloadModel_();
  const std::string file = endsInSo(libraryName) ? libraryName : libraryName + ".so";
  std::string error;
  library_ = openLibrary(file, error);
  if (library_)
  {
    height_ = reinterpret_cast<HeightFunction>(dlsym(library_, "getGeoidHeight"));
    if (height_)
    {
      std::cout << "Loaded Geoid Model Library: " << libraryName << std::endl;
      warned_ = false;
      return 0;
    }
  }
  else if (!warned_)
  {
    std::cerr << "WARNING - Could not open Geoid Model Library: " << libraryName << std::endl
              << "\nSystem Reported Errors:\n  " << error << "\n";
    warned_ = true;
  }
  unloadModel_();
  return 1;
}

void DatumGeoid::unloadModel_()
{
  if (library_)
    dlclose(library_);
  library_ = nullptr;
  height_ = nullptr;
  model_ = GEOID_NONE;
  name_.clear();
}

double DatumGeoid::getGeoidHeight(double lat, double lon) const
{
  return height_ ? height_(lat, lon) : 0.0;
}

double DatumGeoid::convertEllipsoidToGeoidHeight(double lat, double lon, double height) const
{
  return height - getGeoidHeight(lat, lon);
}

double DatumGeoid::convertGeoidToEllipsoidHeight(double lat, double lon, double height) const
{
  return height + getGeoidHeight(lat, lon);
}

}
