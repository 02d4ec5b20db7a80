#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataTable;

/**
 * One projector of the scenario model: its name, the name of the platform or beam that carries
 * it (the selectable name), its raster settings and two time series kept in data tables of their
 * own, the field of view ("FOV") and on/off ("ON"), each with one column of id 0. Both tables
 * use the projector id as table and owner id.
 */
class Projector
{
public:
  Projector(const std::string& name, const uint64_t& id);

protected:
  /// Writes the header into `buffer` (exactly its bytes), or only counts them into `size`: the
  /// projector name, the selectable name, each with its zero byte, a reserved big-endian 32-bit
  /// word 1 and the raster file name with its zero byte. True.
  virtual bool getDataBufferFromProjectorHeader_(std::vector<unsigned char>& buffer, uint64_t& size,
    const bool& countOnly) const;

public:
  virtual ~Projector();
  Projector(const Projector&) = delete;
  Projector& operator=(const Projector&) = delete;

  virtual uint64_t getProjectorID() const { return id_; }
  virtual std::string getProjectorName() const { return name_; }
  virtual std::string getSelectableName() const { return selectableName_; }
  virtual std::string getRasterFileName() const { return rasterFileName_; }
  virtual std::string getRasterName() const { return rasterName_; }
  virtual std::string getRasterBlobExpression() const { return rasterBlobExpression_; }
  virtual std::string getRasterURL() const { return rasterURL_; }
  virtual std::string getRasterDeviceID() const { return rasterDeviceID_; }
  virtual bool getInterpolate() const { return interpolate_; }
  virtual void setSelectableName(const std::string& name) { selectableName_ = name; }
  virtual void setRasterFileName(const std::string& name) { rasterFileName_ = name; }
  virtual void setRasterName(const std::string& name) { rasterName_ = name; }
  virtual void setRasterBlobExpression(const std::string& expression) { rasterBlobExpression_ = expression; }
  virtual void setRasterURL(const std::string& url) { rasterURL_ = url; }
  virtual void setRasterDeviceID(const std::string& id) { rasterDeviceID_ = id; }
  virtual void setInterpolate(bool interpolate) { interpolate_ = interpolate; }
  /// Takes the other's names and raster settings and copies of its tables (not its id or flag).
  virtual void setAll(const Projector& other);

  /// A carrier was renamed; the store draws nothing and keeps its names as they are.
  virtual void selectableNameNotification(const std::string& name, const void* selectable);
  /// A carrier was deleted; nothing to do in the store.
  virtual void selectableDeleteNotification(const void* selectable);
  /// The rendering hooks: the store draws nothing, so it is never ready, has no texture matrix or
  /// clip plane (null), computes no matrices (0) and turns no texture on.
  virtual bool readyForRendering();
  virtual const double* getMatrix() const;
  virtual const double* getReverseClipPlane() const;
  virtual int updateTextureMatricies(const double* referencePosition);
  virtual void textureOn();

  /// The header bytes in `buffer` and their count in `size`; true.
  virtual bool getDataBufferFromProjectorHeader(std::vector<unsigned char>& buffer, uint64_t& size) const;
  /// The number of header bytes; true.
  bool getDataBufferFromProjectorHeaderNumBytes(uint64_t& size) const;

  /// Brings both tables to the time.
  virtual void update(const double& time);
  /// Empties both tables; their columns stay.
  virtual void flush();
  /// Adds a field-of-view value at the time (merged with a row already at that time).
  virtual void addFovDataPoint(const double& time, const double& fov);
  /// The field of view as of the last update; false before the first value.
  virtual bool getFovValueAtOrBeforeMostRecentUpdate(double& fov) const;
  /// A copy of the other's field-of-view table with its rows replaces this one's (none when it has none).
  virtual void copyFovDataTable(const Projector& other);
  /// Adds an on/off value at the time, stored as 1 or 0.
  virtual void addOnOffDataPoint(const double& time, const bool& on);
  /// The on/off state as of the last update; false (and `on` false) before the first value.
  virtual bool getOnOffValueAtOrBeforeMostRecentUpdate(bool& on) const;
  virtual void copyOnOffDataTable(const Projector& other);

  /// The tables, for reading; null only after copying from a projector without one.
  const DataTable* fovTable() const { return fovTable_.get(); }
  const DataTable* onOffTable() const { return onOffTable_.get(); }

private:
  uint64_t id_;
  std::string name_;
  std::string selectableName_;
  std::unique_ptr<DataTable> fovTable_;
  std::unique_ptr<DataTable> onOffTable_;
  std::string rasterFileName_;
  std::string rasterName_;
  std::string rasterBlobExpression_;
  std::string rasterURL_;
  std::string rasterDeviceID_;
  bool interpolate_ = true;
};

/// Reads a header written by getDataBufferFromProjectorHeader from the `size` bytes of `buffer`:
/// false, changing nothing, for a null buffer or one that ends inside the header.
bool getProjectorHeaderFromDataBuffer(const unsigned char* buffer, uint64_t size, std::string& name,
  std::string& selectableName, std::string& rasterFileName);
