#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>

namespace GU
{

/// The process-wide settings of GDAL use: one recursive mutex under which the
/// raster helpers drive GDAL, so that only one thread at a time goes through them.
/// The helpers take it again when they call each other on the same thread.
class UsageConfig
{
public:
  /// The one instance, created on first use (safely when first calls race).
  static UsageConfig* instance();
  /// Destroys the instance; a later instance() creates a new one. Never while another thread holds the mutex.
  static void deleteInstance();

  /// The recursive mutex that guards GDAL use.
  std::recursive_mutex& gdalMutex();

private:
  UsageConfig() = default;

  std::recursive_mutex gdalMutex_;
};

/// Holds the GDAL mutex of the current instance for the lifetime of the result.
std::unique_lock<std::recursive_mutex> lockGdal();

/// The product of a buffer's dimensions (width, height, samples, bytes, ...) in `bytes`; false when it does not fit 64 bits.
bool bufferBytes(std::initializer_list<int64_t> dimensions, int64_t& bytes);

/// Writes "ERROR:  " and GDAL's last error message, when there is one, as a line on the standard error stream.
void printLastGdalError();

}
