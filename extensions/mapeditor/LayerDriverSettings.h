#pragma once

#include <ostream>
#include <string>
#include <QString>
#include <osgEarth/TileLayer>
#include <osgEarth/optional>

namespace Orvane { namespace MapEditor {

/// Writes "<label> = <value>\n", or "<label> = N/A\n" when the value is not set; floats are written as
/// doubles, all in the stream's default format.
template <class T>
void writeOptionalOrNa(std::ostream& out, const std::string& label, const osgEarth::optional<T>& value)
{
  out << label << " = ";
  if (!value.isSet())
    out << "N/A";
  else if constexpr (std::is_same_v<T, float>)
    out << static_cast<double>(value.get());
  else
    out << value.get();
  out << "\n";
}

/// Writes "<label> = true\n" or "... = false\n" from the value, its default when it is not set.
void writeOptionalBool(std::ostream& out, const std::string& label, const osgEarth::optional<bool>& value);

/// The tile layer's cache, profile, driver and terrain settings as an HTML table of label and value
/// rows; empty for a null layer.
QString getDriverSettings(const osgEarth::TileLayer* layer);

/// The layer's "url", else its "filename"; a file path with the platform's separators.
std::string getFileOrUrlString(const osgEarth::TileLayer::Options& options);

} }
