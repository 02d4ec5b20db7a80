#pragma once

#include <string>
#include <vector>

/// One fixed-length string attribute, stored under its name followed by its
/// suffix. Without a suffix it only names something (a compound's column).
class HDF5Attribute
{
public:
  /// The size is clamped to 4..4096 bytes.
  HDF5Attribute(const std::string& name, const std::string& suffix, const std::string& value, int size);
  virtual ~HDF5Attribute();
  /// Stores the attribute on the object (dataset, group or file) of that identifier; false when the library
  /// could not create, write or close it (an attribute of that name already there, a file that takes no more).
  virtual bool Write(long objectId);
  /// The name without suffix.
  virtual std::string GetName() const;

private:
  std::string name_;
  std::string suffix_;
  std::string value_;
  int size_;
};

/// Attributes held by value, written in order.
class HDF5AttributeList : public std::vector<HDF5Attribute>
{
public:
  virtual ~HDF5AttributeList() = default;
  /// Writes every attribute in order; false at the first that reports false.
  bool Write(long objectId);
};

/// Describes one quantity by its units, description and range, each a string
/// attribute named after the quantity.
class HDF5ParameterAttribute : public HDF5Attribute
{
public:
  HDF5ParameterAttribute(const std::string& name, const std::string& units);
  HDF5ParameterAttribute(const std::string& name, const std::string& units, const std::string& description);
  HDF5ParameterAttribute(const std::string& name, const std::string& units, const std::string& description,
    const std::string& minimum, const std::string& maximum);
  HDF5ParameterAttribute(const HDF5ParameterAttribute&) = delete;
  HDF5ParameterAttribute& operator=(const HDF5ParameterAttribute&) = delete;

  bool Write(long objectId) override;

private:
  HDF5AttributeList attributes_;
};
