#pragma once

#include <string>
#include "pluginapi/PICoordReferenceFrame.h"

namespace PURegistry
{

/**
 * A coordinate reference frame kept in the registry under fixed keys, one per field
 * ("COORD_REFERENCE_FRAME_SYSTEM", "..._LAT" and so on) with a caller's tag text beside them: a plug-in
 * keeps one frame in its registry.
 */
class PURegistryCoordReferenceFrame
{
public:
  explicit PURegistryCoordReferenceFrame(const DOVeri::PICoordReferenceFrame& frame);
  ~PURegistryCoordReferenceFrame() = default;

  void getCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame) const;
  void setCoordReferenceFrame(const DOVeri::PICoordReferenceFrame& frame);

  /// Every field equal; floating-point fields compare exactly, so a field that is not a number never does.
  bool operator==(const PURegistryCoordReferenceFrame& other) const;

  /// Writes the tag and every field.
  void saveValues(const std::string& tag = "ReferenceFrame") const;
  /// Reads every field, a key without text leaving its field as it is; the stored tag, empty when none.
  std::string loadValues();

private:
  DOVeri::PICoordReferenceFrame frame_;
};

}
