/*
 * Holds one coordinate reference frame in memory and copies it to and from the registry, one key
 * for each field. saveValues and loadValues go through the same key constants, so what one writes
 * the other finds. Enumerations travel as ints and the remaining fields as their own values.
 * loadValues hands each field's present value over as the default, so a frame given to the
 * constructor or to setCoordReferenceFrame shows through wherever the registry has no entry.
 */
#include "plugins/common/pluginutils/PURegistryCoordReferenceFrame.h"

#include "plugins/common/pluginutils/PURegistry.h"

namespace PURegistry
{

namespace
{

// These names are the stored format: after a rename, values saved under the old key are no longer
// found.
const char TAG_KEY[] = "COORD_REFERENCE_FRAME_TAG";
const char SYSTEM_KEY[] = "COORD_REFERENCE_FRAME_SYSTEM";
const char LAT_KEY[] = "COORD_REFERENCE_FRAME_LAT";
const char LON_KEY[] = "COORD_REFERENCE_FRAME_LON";
const char ALT_KEY[] = "COORD_REFERENCE_FRAME_ALT";
const char VERT_DATUM_KEY[] = "COORD_REFERENCE_FRAME_VERT_DATUM";
const char VERT_OFFSET_KEY[] = "COORD_REFERENCE_FRAME_VERT_OFFSET_VALUE";
// Holds the kind of variance as an int; the key below, with _VALUE added, holds the user's number.
const char MAG_VAR_KEY[] = "COORD_REFERENCE_FRAME_MAG_VAR";
const char MAG_VAR_VALUE_KEY[] = "COORD_REFERENCE_FRAME_MAG_VAR_VALUE";
const char TP_X_OFFSET_KEY[] = "COORD_REFERENCE_FRAME_TP_X_OFFSET";
const char TP_Y_OFFSET_KEY[] = "COORD_REFERENCE_FRAME_TP_Y_OFFSET";
const char TP_ANGLE_KEY[] = "COORD_REFERENCE_FRAME_TP_ANGLE";
const char REF_TIME_ECI_KEY[] = "COORD_REFERENCE_FRAME_REF_TIME_ECI";

/// Reads an enumeration stored as an int, the field's value as the default.
template <typename Enumeration>
void loadEnumeration(Enumeration& field, const char* key)
{
  // The number read is cast back as it stands, so the enumerators' numeric values belong to the
  // stored format and renumbering them changes what saved entries mean.
  field = static_cast<Enumeration>(loadReg(static_cast<int>(field), key));
}

}

PURegistryCoordReferenceFrame::PURegistryCoordReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
  : frame_(frame)
{
}

// The pointer must not be null; the caller's object is overwritten whole.
void PURegistryCoordReferenceFrame::getCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame) const
{
  *frame = frame_;
}

void PURegistryCoordReferenceFrame::setCoordReferenceFrame(const DOVeri::PICoordReferenceFrame& frame)
{
  frame_ = frame;
}

bool PURegistryCoordReferenceFrame::operator==(const PURegistryCoordReferenceFrame& other) const
{
  // Fields are listed one by one, so a field added to the frame has to be added here as well as in
  // saveValues and loadValues.
  const DOVeri::PICoordReferenceFrame& a = frame_;
  const DOVeri::PICoordReferenceFrame& b = other.frame_;
  return a.coordSystem == b.coordSystem && a.verticalDatum == b.verticalDatum &&
         a.magneticVariance == b.magneticVariance && a.originLLA.x == b.originLLA.x &&
         a.originLLA.y == b.originLLA.y && a.originLLA.z == b.originLLA.z &&
         a.userVertOffsetValue == b.userVertOffsetValue && a.userMagVarValue == b.userMagVarValue &&
         a.tpXOffset == b.tpXOffset && a.tpYOffset == b.tpYOffset && a.tpAngle == b.tpAngle &&
         a.referenceTimeECI == b.referenceTimeECI;
}

void PURegistryCoordReferenceFrame::saveValues(const std::string& tag) const
{
  // The tag is stored beside the frame and is no part of frame_, so operator== does not see it.
  saveReg(TAG_KEY, tag);
  saveReg(SYSTEM_KEY, static_cast<int>(frame_.coordSystem));
  // As the keys show, originLLA holds latitude in x, longitude in y and altitude in z; loadValues
  // keeps the same pairing.
  saveReg(LAT_KEY, frame_.originLLA.x);
  saveReg(LON_KEY, frame_.originLLA.y);
  saveReg(ALT_KEY, frame_.originLLA.z);
  saveReg(VERT_DATUM_KEY, static_cast<int>(frame_.verticalDatum));
  saveReg(VERT_OFFSET_KEY, frame_.userVertOffsetValue);
  saveReg(MAG_VAR_KEY, static_cast<int>(frame_.magneticVariance));
  saveReg(MAG_VAR_VALUE_KEY, frame_.userMagVarValue);
  saveReg(TP_X_OFFSET_KEY, frame_.tpXOffset);
  saveReg(TP_Y_OFFSET_KEY, frame_.tpYOffset);
  saveReg(TP_ANGLE_KEY, frame_.tpAngle);
  saveReg(REF_TIME_ECI_KEY, frame_.referenceTimeECI);
}

std::string PURegistryCoordReferenceFrame::loadValues()
{
  // The tag goes straight back to the caller and is not kept in the object.
  const std::string tag = loadReg(std::string(), TAG_KEY);
  loadEnumeration(frame_.coordSystem, SYSTEM_KEY);
  loadEnumeration(frame_.verticalDatum, VERT_DATUM_KEY);
  loadEnumeration(frame_.magneticVariance, MAG_VAR_KEY);
  frame_.originLLA.x = loadReg(frame_.originLLA.x, LAT_KEY);
  frame_.originLLA.y = loadReg(frame_.originLLA.y, LON_KEY);
  frame_.originLLA.z = loadReg(frame_.originLLA.z, ALT_KEY);
  frame_.userVertOffsetValue = loadReg(frame_.userVertOffsetValue, VERT_OFFSET_KEY);
  frame_.userMagVarValue = loadReg(frame_.userMagVarValue, MAG_VAR_VALUE_KEY);
  frame_.tpXOffset = loadReg(frame_.tpXOffset, TP_X_OFFSET_KEY);
  frame_.tpYOffset = loadReg(frame_.tpYOffset, TP_Y_OFFSET_KEY);
  frame_.tpAngle = loadReg(frame_.tpAngle, TP_ANGLE_KEY);
  frame_.referenceTimeECI = loadReg(frame_.referenceTimeECI, REF_TIME_ECI_KEY);
  return tag;
}

}
