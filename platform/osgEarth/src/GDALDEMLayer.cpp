#include <osgEarth/GDALDEM>

#include <atomic>
#include <memory>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal_utils.h>
#include "src/GDALDatasetCloser.h"
#include "src/GDALDatasetPath.h"

namespace osgEarth {

namespace {

/// A name in GDAL's in-memory files that no other DEM layer of the process uses.
std::string uniqueOutputName()
{
  static std::atomic<unsigned long> next{0};
  return "/vsimem/osgearth_gdaldem_" + std::to_string(next++) + ".tif";
}

using Dataset = std::unique_ptr<void, GDAL::DatasetCloser>;

}

GDALDEMLayer::GDALDEMLayer() = default;

GDALDEMLayer::~GDALDEMLayer()
{
  releaseOutput_();
}

void GDALDEMLayer::setElevationLayer(ElevationLayer* layer)
{
  elevationLayer_ = layer;
}

Status GDALDEMLayer::openImplementation()
{
  const auto* elevation = dynamic_cast<const GDALElevationLayer*>(elevationLayer_.get());
  if (!elevation)
    return Status(Status::ConfigurationError, "no GDAL elevation layer");
  if (processing_.empty())
    return Status(Status::ConfigurationError, "no processing");
  const std::string input = elevation->getURL().full();
  const bool colorRelief = processing_ == "color-relief";
  const std::string colors = colorFilename_.full();
  // The elevation layer opened its input; a colour file that is no regular file (a FIFO) would hold GDAL's read.
  if (const std::string refusal = colorRelief ? GDAL::unreadableDataset(colors) : std::string(); !refusal.empty())
    return Status(Status::ResourceUnavailable, refusal);
  GDALAllRegister();
  const Dataset source(GDALOpen(input.c_str(), GA_ReadOnly));
  if (!source)
    return Status(Status::ResourceUnavailable, "cannot open " + input);

  char** arguments = CSLAddString(nullptr, "-of");
  arguments = CSLAddString(arguments, "GTiff");
  if (colorRelief && alpha_)
    arguments = CSLAddString(arguments, "-alpha");
  GDALDEMProcessingOptions* options = GDALDEMProcessingOptionsNew(arguments, nullptr);
  CSLDestroy(arguments);
  releaseOutput_();
  const std::string output = uniqueOutputName();
  CPLErrorReset();
  GDALDatasetH processed = GDALDEMProcessing(output.c_str(), source.get(), processing_.c_str(),
                                             colorRelief ? colors.c_str() : nullptr, options, nullptr);
  GDALDEMProcessingOptionsFree(options);
  // GDAL reports some failures, such as a colour file it cannot read, and still gives a raster.
  if (!processed || CPLGetLastErrorType() >= CE_Failure)
  {
    if (processed)
      GDALClose(processed);
    VSIUnlink(output.c_str());
    const std::string reason = CPLGetLastErrorMsg();
    return Status(Status::ServiceUnavailable,
                  "DEM processing \"" + processing_ + "\" failed" + (reason.empty() ? "" : ": " + reason));
  }
  // Closing writes the raster out, before it is read back.
  GDALClose(processed);
  output_ = output;
  setURL(URI(output_));
  return GDALImageLayer::openImplementation();
}

void GDALDEMLayer::closeImplementation()
{
  GDALImageLayer::closeImplementation();
  releaseOutput_();
}

void GDALDEMLayer::releaseOutput_()
{
  if (output_.empty())
    return;
  VSIUnlink(output_.c_str());
  output_.clear();
}

}
