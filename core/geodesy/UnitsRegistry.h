#pragma once

#include <map>
#include <string>
#include <vector>
#include "core/geodesy/Units.h"

namespace kelCore
{

/// A collection of units found by family, by name (ignoring case) or by
/// abbreviation (exact). It stores copies of the units it is given and only
/// grows. Filled once and then only read, it may be read by any number of
/// threads; it has no lock of its own.
class UnitsRegistry
{
public:
  /// An empty registry.
  UnitsRegistry();
  virtual ~UnitsRegistry();

  /// Lists `unit` in its family and under its name and abbreviation (first registration of each key wins); returns 0, or 1 when an equal unit is already listed in that family.
  int registerUnits(const Units& unit);
  /// Registers the 72 default predefined units in order; returns the result of the last registration.
  int registerDefaultUnits();

  /// The units of `family` in registration order, or an empty list for an unknown family (case-sensitive).
  const std::vector<Units>& units(const std::string& family) const;
  /// Every registered family name, in ascending byte-wise order.
  std::vector<std::string> families() const;

  /// The unit registered under `name` ignoring case, or the invalid unit.
  const Units& unitsByName(const std::string& name) const;
  /// Copies the unit registered under `name` ignoring case into `unit` and returns 0; copies the invalid unit and returns 1 when none is.
  int unitsByName(const std::string& name, Units& unit) const;
  /// The unit registered under exactly `abbreviation`, or the invalid unit.
  const Units& unitsByAbbreviation(const std::string& abbreviation) const;
  /// Copies the unit registered under exactly `abbreviation` into `unit` and returns 0; copies the invalid unit and returns 1 when none is.
  int unitsByAbbreviation(const std::string& abbreviation, Units& unit) const;

private:
  /// The unit stored under `key`, or the invalid unit.
  const Units& find_(const std::map<std::string, Units>& map, const std::string& key) const;

  Units invalidUnit_;
  std::vector<Units> emptyList_;
  std::map<std::string, std::vector<Units>> families_;
  std::map<std::string, Units> byName_;
  std::map<std::string, Units> byAbbreviation_;
};

}
