/*
 * Stores descriptive strings on HDF5 objects as fixed-length scalar attributes. A plain attribute
 * writes itself, a list writes its members in order, and a parameter attribute redirects Write to
 * a list of its own, filled by its constructors.
 */
#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include <hdf5.h>
#include <algorithm>

HDF5Attribute::HDF5Attribute(const std::string& name, const std::string& suffix, const std::string& value, int size)
  : name_(name), suffix_(suffix), value_(value), size_(std::clamp(size, 4, 4096))
{
}

HDF5Attribute::~HDF5Attribute() = default;

bool HDF5Attribute::Write(long objectId)
{
  if (suffix_.empty())
    return true;
  const hid_t space = H5Screate(H5S_SCALAR);
  const hid_t type = H5Tcopy(H5T_C_S1);
  // The copied type is one character long until its size is set.
  bool written = space >= 0 && type >= 0 && H5Tset_size(type, static_cast<size_t>(size_)) >= 0;
  if (written)
  {
    const hid_t attribute = H5Acreate2(objectId, (name_ + suffix_).c_str(), type, space, H5P_DEFAULT, H5P_DEFAULT);
    written = attribute >= 0;
    if (written)
    {
      // The library reads exactly size_ bytes, so the value is cut or padded to that: "m/s" at
      // size 32 becomes 3 characters and 29 zeros.
      std::string stored = value_.substr(0, static_cast<size_t>(size_));
      stored.resize(static_cast<size_t>(size_), '\0');
      written = H5Awrite(attribute, type, stored.data()) >= 0;
      // The value may still be in the library's buffer: its close writes it.
      written = H5Aclose(attribute) >= 0 && written;
    }
  }
  if (type >= 0)
    written = H5Tclose(type) >= 0 && written;
  if (space >= 0)
    written = H5Sclose(space) >= 0 && written;
  return written;
}

std::string HDF5Attribute::GetName() const
{
  return name_;
}

bool HDF5AttributeList::Write(long objectId)
{
  for (HDF5Attribute& attribute : *this)
  {
    // Attributes written before the failing one stay on the object.
    if (!attribute.Write(objectId))
      return false;
  }
  return true;
}

// The base gets an empty suffix and so only supplies the name. The longer constructors delegate to
// the shorter ones, which fixes the order: units, description, maximum, minimum.
HDF5ParameterAttribute::HDF5ParameterAttribute(const std::string& name, const std::string& units)
  : HDF5Attribute(name, "", "", 0)
{
  attributes_.emplace_back(name, "_Units", units, 32);
}

HDF5ParameterAttribute::HDF5ParameterAttribute(const std::string& name, const std::string& units,
  const std::string& description)
  : HDF5ParameterAttribute(name, units)
{
  attributes_.emplace_back(name, "_Description", description, 128);
}

HDF5ParameterAttribute::HDF5ParameterAttribute(const std::string& name, const std::string& units,
  const std::string& description, const std::string& minimum, const std::string& maximum)
  : HDF5ParameterAttribute(name, units, description)
{
  attributes_.emplace_back(name, "_MaxValue", maximum, 32);
  attributes_.emplace_back(name, "_MinValue", minimum, 32);
}

bool HDF5ParameterAttribute::Write(long objectId)
{
  return attributes_.Write(objectId);
}
