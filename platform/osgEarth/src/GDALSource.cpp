/*
 * Opens a raster through GDAL and turns windows of it into pixel planes on a WGS-84 grid. Opening
 * settles once which dataset, georeferencing, bands, resampling and extent apply. Each read then
 * lays a target grid over its window and fills it with GDAL's warper or, for triangulated
 * elevation, by interpolating between raster posts. Both ways give the same layout, with alpha as
 * the last plane.
 */
#include "src/GDALSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_alg.h>
#include <gdalwarper.h>
#include <ogr_srs_api.h>
#include <osgEarth/Notify>
#include "src/GDALDatasetPath.h"

namespace osgEarth {

namespace GDAL {

namespace {

// GDALOpen, and the "MEM" driver that read() looks up, need the drivers registered first. Layers
// may open on several threads, hence call_once.
void registerDrivers()
{
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

// Keeps GDAL's messages off the console while in scope; the caller reports CPLGetLastErrorMsg itself.
struct QuietErrors
{
  QuietErrors()
  {
    // GDAL keeps handlers on a stack for each thread, so pushes and pops must pair up on the same
    // thread. The reset keeps an earlier failure's message from being reported as the current one.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    CPLErrorReset();
  }
  ~QuietErrors() { CPLPopErrorHandler(); }
  // A copy would pop the handler a second time.
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
};

// The fallback serves calls that fail without leaving a message, such as a null handle with no
// error raised.
std::string lastError(const std::string& fallback)
{
  const std::string message = CPLGetLastErrorMsg();
  return message.empty() ? fallback : message;
}

// Network addresses and GDAL's network file systems; there is no network for the layers to use.
bool isNetworkSource(const std::string& path)
{
  if (URI::isRemote(path))
    return true;
  // The names are searched for anywhere in the lower-cased path, not just at its start, because
  // GDAL's file systems can be chained, as in /vsizip//vsicurl/. "/vsicurl" also covers
  // /vsicurl_streaming.
  const std::string lower = Util::toLower(path);
  for (const char* prefix : {"/vsicurl", "/vsis3", "/vsigs", "/vsiaz", "/vsiadls", "/vsioss", "/vsiswift",
                             "/vsihdfs", "/vsiwebhdfs"})
    if (lower.find(prefix) != std::string::npos)
      return true;
  return false;
}

// The caller owns the result and must destroy it. The traditional axis order keeps x as longitude
// and y as latitude, which the geotransforms here rely on; GDAL 3 may otherwise follow the
// authority's latitude-first order.
OGRSpatialReferenceH newWGS84()
{
  OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(srs, "WGS84");
  OSRSetAxisMappingStrategy(srs, OAMS_TRADITIONAL_GIS_ORDER);
  return srs;
}

// The name of the subdataset selected by a 1-based number or by (the end of) its name; "" when none.
std::string findSubdataset(GDALDatasetH dataset, const std::string& wanted)
{
  // The list belongs to the dataset and is not freed here. It holds pairs such as
  // SUBDATASET_1_NAME=... and SUBDATASET_1_DESC=...; only the _NAME entries can be opened.
  char** list = GDALGetMetadata(dataset, "SUBDATASETS");
  unsigned number = 0;
  // Text that parses as a number is taken only as a position, so "2" selects SUBDATASET_2_NAME and
  // is not compared with the names.
  const bool byNumber = parseValue(wanted, number);
  for (int i = 0; list && list[i]; ++i)
  {
    char* key = nullptr;
    const char* value = CPLParseNameValue(list[i], &key);
    const std::string name = key ? key : "";
    // CPLParseNameValue allocates the key, while the value points into the list entry.
    CPLFree(key);
    if (!value || name.size() < 5 || name.compare(name.size() - 5, 5, "_NAME") != 0)
      continue;
    const std::string text = value;
    // The colon makes the last part match whole: "temperature" selects NETCDF:"a.nc":temperature,
    // but "perature" does not.
    const std::string suffix = ":" + wanted;
    const bool endsWithWanted =
      text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), std::string::npos, suffix) == 0;
    if (byNumber ? name == "SUBDATASET_" + std::to_string(number) + "_NAME" : text == wanted || endsWithWanted)
      return text;
  }
  return std::string();
}

GDALResampleAlg resamplingOf(RasterInterpolation interpolation)
{
  switch (interpolation)
  {
  case INTERP_NEAREST: return GRA_NearestNeighbour;
  case INTERP_AVERAGE: return GRA_Average;
  case INTERP_CUBIC: return GRA_Cubic;
  case INTERP_CUBICSPLINE: return GRA_CubicSpline;
  // Triangulation has no GDAL equivalent. Float reads go through readTriangulated() instead, so
  // bilinear applies to the other reads of such a source.
  case INTERP_BILINEAR:
  case INTERP_TRIANGULATE: break;
  }
  return GRA_Bilinear;
}

}

// Also releases a partly opened source when open() returns early, so either handle may still be
// null.
Source::~Source()
{
  if (dataset_)
    GDALClose(dataset_);
  if (srs_)
    OSRDestroySpatialReference(srs_);
}

std::unique_ptr<Source> Source::open(const SourceOptions& options, bool wholeEarth, Status& status)
{
  const std::string path = options.url.get().full();
  if (path.empty())
  {
    status = Status(Status::ConfigurationError, "no url");
    return nullptr;
  }
  if (isNetworkSource(path))
  {
    status = Status(Status::ServiceUnavailable, "network sources are not available: " + path);
    return nullptr;
  }
  const std::string unreadable = unreadableDataset(path);
  if (!unreadable.empty())
  {
    status = Status(Status::ResourceUnavailable, unreadable);
    return nullptr;
  }
  registerDrivers();
  QuietErrors quiet;
  std::unique_ptr<Source> source(new Source);
  source->path_ = path;
  source->dataset_ = GDALOpen(path.c_str(), GA_ReadOnly);
  if (!source->dataset_)
  {
    status = Status(Status::ResourceUnavailable, lastError("cannot open " + path));
    return nullptr;
  }
  if (options.subdataset.isSet())
  {
    const std::string name = findSubdataset(source->dataset_, options.subdataset.get());
    // The name is a copy, so the containing dataset can be closed before the subdataset opens.
    // dataset_ is replaced at once by the new handle or null, which keeps the destructor from
    // closing the old one again.
    GDALClose(source->dataset_);
    source->dataset_ = name.empty() ? nullptr : GDALOpen(name.c_str(), GA_ReadOnly);
    if (!source->dataset_)
    {
      status = Status(Status::ResourceUnavailable,
                      name.empty() ? "no subdataset \"" + options.subdataset.get() + "\" in " + path
                                   : lastError("cannot open " + name));
      return nullptr;
    }
  }
  GDALDatasetH dataset = source->dataset_;
  source->driverName_ = GDALGetDriverShortName(GDALGetDatasetDriver(dataset));
  const int bands = GDALGetRasterCount(dataset);
  // A container whose rasters are all subdatasets can open with no bands of its own, and ends here
  // unless one was selected.
  if (bands < 1)
  {
    status = Status(Status::ResourceUnavailable, "no raster bands in " + path);
    return nullptr;
  }

  // Georeferencing: the dataset's own; a geotransform alone means WGS-84 degrees; neither needs the
  // whole-earth profile.
  const bool hasGeoTransform = GDALGetGeoTransform(dataset, source->geoTransform_.data()) == CE_None;
  const OGRSpatialReferenceH own = GDALGetSpatialRef(dataset);
  if (hasGeoTransform && own)
  {
    // The dataset owns its reference, so a clone is taken that can have its axis order changed and
    // be destroyed by the destructor.
    source->srs_ = OSRClone(own);
    OSRSetAxisMappingStrategy(source->srs_, OAMS_TRADITIONAL_GIS_ORDER);
  }
  else if (hasGeoTransform || wholeEarth)
  {
    source->srs_ = newWGS84();
    // Stretches the raster over the globe from its north-west corner: 3600 x 1800 pixels give
    // steps of 0.1 and -0.1 degrees. A spatial reference without a geotransform also comes here,
    // and is replaced by WGS-84.
    if (!hasGeoTransform)
      source->geoTransform_ = {-180.0, 360.0 / GDALGetRasterXSize(dataset), 0.0,
                               90.0,   0.0,  -180.0 / GDALGetRasterYSize(dataset)};
  }
  else
  {
    status = Status(Status::ConfigurationError,
                    "no spatial reference and no geotransform in " + path + " (a profile is needed)");
    return nullptr;
  }

  // If several bands are marked as alpha, the last one is used.
  for (int b = 1; b <= bands; ++b)
    if (GDALGetRasterColorInterpretation(GDALGetRasterBand(dataset, b)) == GCI_AlphaBand)
      source->alphaBand_ = b;
  // Without a marked band, an even layout implies alpha: of 4 bands the fourth is alpha and 1 to 3
  // are RGB; of 2 the second is alpha and the first is grey.
  if (!source->alphaBand_ && (bands == 2 || bands == 4))
    source->alphaBand_ = bands;
  for (int b = 1; b <= bands && source->dataBands_.size() < 3; ++b)
    if (b != source->alphaBand_)
      source->dataBands_.push_back(b);
  source->kind_ = source->dataBands_.size() >= 3 ? RGB : GRAY;
  // Two data bands make no colour, so only the first is kept: three bands with the third marked as
  // alpha become grey from band 1.
  if (source->dataBands_.size() < 3)
    source->dataBands_.resize(1);
  const GDALColorTableH table = GDALGetRasterColorTable(GDALGetRasterBand(dataset, source->dataBands_[0]));
  if (source->kind_ == GRAY && table)
  {
    source->kind_ = PALETTE;
    // Indices are read as bytes, so entries past 255 could not be reached.
    for (int i = 0; i < GDALGetColorEntryCount(table) && i < 256; ++i)
    {
      const GDALColorEntry* entry = GDALGetColorEntry(table, i);
      source->palette_.push_back({static_cast<unsigned char>(entry->c1), static_cast<unsigned char>(entry->c2),
                                  static_cast<unsigned char>(entry->c3), static_cast<unsigned char>(entry->c4)});
    }
  }
  // Colour indices cannot be blended.
  source->resampling_ = source->kind_ == PALETTE ? GRA_NearestNeighbour : resamplingOf(options.interpolation.get());
  source->triangulate_ = options.interpolation.get() == INTERP_TRIANGULATE;

  // The extent in WGS-84 degrees, as GDAL's warper would cover it.
  OGRSpatialReferenceH wgs84 = newWGS84();
  // With no target geotransform the transformer yields degrees rather than pixels, so the bounds
  // below come out as west, south, east, north.
  void* transformer =
    GDALCreateGenImgProjTransformer4(source->srs_, source->geoTransform_.data(), wgs84, nullptr, nullptr);
  double outTransform[6];
  double bounds[4];
  int pixels = 0, lines = 0;
  const bool suggested = transformer && GDALSuggestedWarpOutput2(dataset, GDALGenImgProjTransform, transformer,
                                                                 outTransform, &pixels, &lines, bounds, 0) == CE_None;
  // Both temporaries are released before the result is tested, so the failing path frees them too.
  if (transformer)
    GDALDestroyGenImgProjTransformer(transformer);
  OSRDestroySpatialReference(wgs84);
  if (!suggested)
  {
    status = Status(Status::ConfigurationError, lastError("cannot place " + path + " on the earth"));
    return nullptr;
  }
  // Warped bounds can overshoot the globe slightly; a west of -180.05 becomes -180.
  source->extent_ = GeoExtent(SpatialReference::create("wgs84"), std::max(bounds[0], -180.0),
                              std::max(bounds[1], -90.0), std::min(bounds[2], 180.0), std::min(bounds[3], 90.0));
  status = Status();
  return source;
}

Status Source::openForLayer(TileLayer& layer, const SourceOptions& options, std::shared_ptr<Source>& slot)
{
  // The profile must be set in the options as well as equal global-geodetic, so one the layer has
  // without being told does not place a raster.
  const bool wholeEarth = layer.options().profile.isSet() && layer.getProfile() == Profile::create("global-geodetic");
  Status status;
  std::shared_ptr<Source> source = open(options, wholeEarth, status);
  if (source)
    layer.setDataExtents({DataExtent(source->getExtent())});
  // Stored last, so a thread that finds the source does so after the data extents are set. A
  // failed open stores null and replaces any earlier source.
  std::atomic_store(&slot, source);
  return status;
}

bool Source::read(const GeoExtent& window, unsigned width, unsigned height, GDALDataType type,
                  std::vector<unsigned char>& out) const
{
  // Held for the whole read, so tiles of one source are made one at a time while other sources can
  // work in parallel.
  std::lock_guard<std::mutex> lock(mutex_);
  QuietErrors quiet;
  if (triangulate_ && type == GDT_Float32)
    return readTriangulated(window, width, height, out);
  const int dataBands = dataBandCount();
  // An in-memory raster with one band more than the data, which receives the coverage.
  GDALDatasetH target = GDALCreate(GDALGetDriverByName("MEM"), "", static_cast<int>(width), static_cast<int>(height),
                                   dataBands + 1, type, nullptr);
  if (!target)
  {
    notify(osg::WARN, lastError("cannot make a tile buffer") + " (" + path_ + ")");
    return false;
  }
  // The origin is the north-west corner and lines run south, hence the negative step: 10 degrees
  // over 256 lines is -0.0390625 a line.
  double targetTransform[6] = {window.west(), window.width() / width, 0.0, window.north(), 0.0,
                               -window.height() / height};
  GDALSetGeoTransform(target, targetTransform);
  OGRSpatialReferenceH wgs84 = newWGS84();
  void* transformer = GDALCreateGenImgProjTransformer4(srs_, geoTransform_.data(), wgs84, targetTransform, nullptr);
  // The transformer keeps its own copy of the reference, so this one can go at once.
  OSRDestroySpatialReference(wgs84);

  GDALWarpOptions* options = GDALCreateWarpOptions();
  options->hSrcDS = dataset_;
  options->hDstDS = target;
  options->eResampleAlg = resampling_;
  options->nBandCount = dataBands;
  // GDALDestroyWarpOptions frees these arrays with CPLFree, so they must come from CPLMalloc, not
  // new.
  options->panSrcBands = static_cast<int*>(CPLMalloc(sizeof(int) * dataBands));
  options->panDstBands = static_cast<int*>(CPLMalloc(sizeof(int) * dataBands));
  for (int i = 0; i < dataBands; ++i)
  {
    options->panSrcBands[i] = dataBands_[i];
    options->panDstBands[i] = i + 1;
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(GDALGetRasterBand(dataset_, dataBands_[i]), &hasNoData);
    if (hasNoData)
    {
      // The array is made only when some band has a no-data value, and needs an entry for each
      // band. Bands without a value take the first one found: -9999 on just the second of three
      // bands gives -9999 for all three.
      if (!options->padfSrcNoDataReal)
      {
        options->padfSrcNoDataReal = static_cast<double*>(CPLMalloc(sizeof(double) * dataBands));
        std::fill(options->padfSrcNoDataReal, options->padfSrcNoDataReal + dataBands, noData);
      }
      options->padfSrcNoDataReal[i] = noData;
    }
  }
  // Zero, the value when open() found no alpha band, tells GDAL there is none.
  options->nSrcAlphaBand = alphaBand_;
  options->nDstAlphaBand = dataBands + 1;
  // Starts the target at zero, so pixels the source does not reach keep alpha 0.
  options->papszWarpOptions = CSLSetNameValue(options->papszWarpOptions, "INIT_DEST", "0");
  options->pfnTransformer = GDALGenImgProjTransform;
  options->pTransformerArg = transformer;

  bool ok = false;
  // Without a transformer no operation is made, and control falls through to the shared warning
  // and cleanup.
  GDALWarpOperationH operation = transformer ? GDALCreateWarpOperation(options) : nullptr;
  if (operation)
  {
    ok = GDALChunkAndWarpImage(operation, 0, 0, static_cast<int>(width), static_cast<int>(height)) == CE_None;
    // The operation uses the transformer, so it must be destroyed before it.
    GDALDestroyWarpOperation(operation);
  }
  if (ok)
  {
    // An RGB byte tile of 256 x 256 takes 65536 * 4 = 262144 bytes. The null band list and zero
    // spacings below pack the bands one after another.
    const std::size_t bytes = std::size_t(width) * height * (dataBands + 1) * GDALGetDataTypeSizeBytes(type);
    out.resize(bytes);
    ok = GDALDatasetRasterIO(target, GF_Read, 0, 0, static_cast<int>(width), static_cast<int>(height), out.data(),
                             static_cast<int>(width), static_cast<int>(height), type, dataBands + 1, nullptr, 0, 0,
                             0) == CE_None;
  }
  if (!ok)
    notify(osg::WARN, lastError("cannot read") + " (" + path_ + ")");
  GDALDestroyWarpOptions(options);
  if (transformer)
    GDALDestroyGenImgProjTransformer(transformer);
  GDALClose(target);
  return ok;
}

bool Source::readTriangulated(const GeoExtent& window, unsigned width, unsigned height,
                              std::vector<unsigned char>& out) const
{
  const double targetTransform[6] = {window.west(), window.width() / width, 0.0, window.north(), 0.0,
                                     -window.height() / height};
  OGRSpatialReferenceH wgs84 = newWGS84();
  void* transformer = GDALCreateGenImgProjTransformer4(srs_, geoTransform_.data(), wgs84, targetTransform, nullptr);
  OSRDestroySpatialReference(wgs84);
  if (!transformer)
  {
    notify(osg::WARN, lastError("cannot read") + " (" + path_ + ")");
    return false;
  }
  const int dataBands = dataBandCount();
  const int columns = GDALGetRasterXSize(dataset_);
  const int rows = GDALGetRasterYSize(dataset_);
  const std::size_t plane = std::size_t(width) * height;
  // Samples skipped below keep these zeros, and so have alpha 0.
  std::vector<float> samples(plane * (dataBands + 1), 0.0f);
  std::vector<double> x(width), y(width), z(width);
  std::vector<int> placed(width);
  bool ok = true;
  for (unsigned row = 0; row < height && ok; ++row)
  {
    // Sample centres of the target row, turned into the source's pixel and line coordinates.
    for (unsigned col = 0; col < width; ++col)
    {
      x[col] = col + 0.5;
      y[col] = row + 0.5;
      z[col] = 0.0;
    }
    // TRUE asks for target to source, converting the arrays in place. Points that cannot be
    // converted are flagged in placed and skipped one by one rather than failing the row.
    GDALGenImgProjTransform(transformer, TRUE, static_cast<int>(width), x.data(), y.data(), z.data(), placed.data());
    for (unsigned col = 0; col < width && ok; ++col)
    {
      if (!placed[col] || x[col] < 0.0 || y[col] < 0.0 || x[col] > columns || y[col] > rows)
        continue;
      // Posts sit at pixel centres; the cell is the one whose four posts surround the sample, held
      // to the raster at its outer half pixels.
      const double u = x[col] - 0.5, v = y[col] - 0.5;
      // With 100 columns, x = 99.9 gives u = 99.4; left is held to 98 and fx to 1, so the sample
      // takes the last post. At x = 0.2, u is -0.3 and fx becomes 0, the first post.
      const int left = std::clamp(static_cast<int>(std::floor(u)), 0, std::max(columns - 2, 0));
      const int top = std::clamp(static_cast<int>(std::floor(v)), 0, std::max(rows - 2, 0));
      // A raster one pixel wide or high has a cell of one post in that direction, and the fraction
      // is then held to 0.
      const int cellWidth = std::min(2, columns - left), cellHeight = std::min(2, rows - top);
      const double fx = std::clamp(u - left, 0.0, cellWidth - 1.0);
      const double fy = std::clamp(v - top, 0.0, cellHeight - 1.0);
      const std::size_t at = std::size_t(row) * width + col;
      bool valid = true;
      for (int b = 0; b < dataBands && ok; ++b)
      {
        GDALRasterBandH band = GDALGetRasterBand(dataset_, dataBands_[b]);
        double post[4] = {};  // north-west, north-east, south-west, south-east
        double cell[4] = {};
        ok = GDALRasterIO(band, GF_Read, left, top, cellWidth, cellHeight, cell, cellWidth, cellHeight, GDT_Float64, 0,
                          0) == CE_None;
        // Spreads the cell over four posts, repeating the only column or row of a thin raster so
        // that the surface is flat across it.
        for (int i = 0; i < 4; ++i)
          post[i] = cell[std::min(i / 2, cellHeight - 1) * cellWidth + std::min(i % 2, cellWidth - 1)];
        int hasNoData = 0;
        const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
        const bool complete = !hasNoData || std::none_of(post, post + 4, [&](double p) { return p == noData; });
        double value = 0.0;
        // The diagonal runs from north-west to south-east, where both formulas agree. Posts 10,
        // 20, 30, 60 with fx 0.75 and fy 0.25 give 10 + 7.5 + 10 = 27.5. In a cell with a no-data
        // post, fx 0.3 and fy 0.7 pick the south-west post.
        if (!complete)
        {
          value = post[(fy >= 0.5 ? 2 : 0) + (fx >= 0.5 ? 1 : 0)];
          // One band without data makes the whole sample transparent, since the bands share one
          // alpha.
          valid = valid && value != noData;
        }
        else if (fx >= fy)  // north-east triangle
          value = post[0] + fx * (post[1] - post[0]) + fy * (post[3] - post[1]);
        else  // south-west triangle
          value = post[0] + fy * (post[2] - post[0]) + fx * (post[3] - post[2]);
        samples[plane * b + at] = static_cast<float>(value);
      }
      samples[plane * dataBands + at] = valid ? 255.0f : 0.0f;
    }
  }
  GDALDestroyGenImgProjTransformer(transformer);
  if (!ok)
  {
    notify(osg::WARN, lastError("cannot read") + " (" + path_ + ")");
    return false;
  }
  // Written only after every row succeeded, so a failed read leaves out as it was.
  out.resize(samples.size() * sizeof(float));
  std::memcpy(out.data(), samples.data(), out.size());
  return true;
}

}

}
