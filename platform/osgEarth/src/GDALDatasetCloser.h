#pragma once

#include <gdal.h>

namespace osgEarth {

namespace GDAL {

/// The deleter of a std::unique_ptr that holds an open GDAL dataset: closes it when the pointer goes.
struct DatasetCloser
{
  void operator()(GDALDatasetH dataset) const { GDALClose(dataset); }
};

}

}
