// Display settings of entities that do not change over time, kept in their preference records, and the
// scenario-wide history lengths.

#include "pluginserver/dataapi/DoVeriImpl.h"

namespace PIServer
{

namespace
{

// Copies the three coordinates as they are, without converting units or frames; getObjectOffset()
// uses it for each kind it reads.
DOVeri::PIPoint point(const kelData::Position& p)
{
  return DOVeri::PIPoint(p.x(), p.y(), p.z());
}

/// Sets the three axes of a position or a scale.
template <class Axes>
void setPosition(Axes& p, const DOVeri::PIPoint& value)
{
  // The template needs only set_x(), set_y() and set_z(), so one body serves both the scale record
  // and the position offsets, which are of separate types.
  p.set_x(value.x);
  p.set_y(value.y);
  p.set_z(value.z);
}

}

// Reports the per-axis scale when the record holds one and otherwise repeats the single scale on
// all axes. With scale 2 and no scalexyz the result is 2, 2, 2; once setPlatformScale() has stored
// 1, 1, 3, the result is 1, 1, 3 and the single scale no longer shows. On an error the outputs
// keep what the caller had in them.
void DoVeriImpl::getPlatformScale(unsigned long id, double* x, double* y, double* z)
{
  if (!x || !y || !z)
    return errorMsg_("getPlatformScale(): x, y, or z is NULL.\n");
  // Declared before the lookup, so that the transaction is still alive while the record is read
  // through prefs.
  kelData::DataStore::Transaction txn;
  const kelData::PlatformPrefs* prefs = store_.platformPrefs(id, &txn);
  if (!prefs)
    return errorMsg_("getPlatformScale(): specified ID is not a valid platform ID.\n");
  if (prefs->has_scalexyz())
  {
    *x = prefs->scalexyz().x();
    *y = prefs->scalexyz().y();
    *z = prefs->scalexyz().z();
  }
  else
    *x = *y = *z = prefs->scale();
}

// Writes only the per-axis scale and leaves the single scale as it was. From then on
// getPlatformScale() takes the per-axis branch, even if all three values are equal.
void DoVeriImpl::setPlatformScale(unsigned long id, double x, double y, double z)
{
  kelData::DataStore::Transaction txn;
  kelData::PlatformPrefs* prefs = store_.mutable_platformPrefs(id, &txn);
  if (!prefs)
    return errorMsg_("setPlatformScale(): specified ID is not a valid platform ID.\n");
  // mutable_scalexyz() also makes the field present, which is what has_scalexyz() tests in the
  // getter.
  setPosition(*prefs->mutable_scalexyz(), DOVeri::PIPoint(x, y, z));
  txn.commit();
}

// Each kind keeps this flag under its own field name, so the object type picks the record to read.
// For a projector the flag concerns the field of view, not a position. Other kinds and unknown IDs
// give false, with no error message.
bool DoVeriImpl::getEntityInterpolatePosition(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::PLATFORM:
    return store_.platformPrefs(id, &txn)->interpolatepos();
  case kelData::BEAM:
    return store_.beamPrefs(id, &txn)->interpolatebeampos();
  case kelData::GATE:
    return store_.gatePrefs(id, &txn)->interpolategatepos();
  case kelData::PROJECTOR:
    return store_.projectorPrefs(id, &txn)->interpolateprojectorfov();
  default:
    return false;
  }
}

// Must handle the same kinds as getEntityInterpolatePosition(), field for field, or a value set
// here would not be read back.
void DoVeriImpl::setEntityInterpolatePosition(unsigned long id, bool interpolate)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::PLATFORM: store_.mutable_platformPrefs(id, &txn)->set_interpolatepos(interpolate); break;
  case kelData::BEAM: store_.mutable_beamPrefs(id, &txn)->set_interpolatebeampos(interpolate); break;
  case kelData::GATE: store_.mutable_gatePrefs(id, &txn)->set_interpolategatepos(interpolate); break;
  case kelData::PROJECTOR: store_.mutable_projectorPrefs(id, &txn)->set_interpolateprojectorfov(interpolate); break;
  // Leaves before the commit, since no record was changed for this kind.
  default: return;
  }
  txn.commit();
}

// ID 0 stands for the scenario and reads its properties; any other ID reads the common
// preferences, so the kind of entity does not matter. An unknown ID gives 0, which a caller cannot
// tell from a stored 0.
int DoVeriImpl::getHistoryLengthPoints(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  if (id == 0)
    return static_cast<int>(store_.scenarioProperties(&txn)->datalimitpoints());
  const kelData::CommonPrefs* prefs = store_.commonPrefs(id, &txn);
  return prefs ? static_cast<int>(prefs->datalimitpoints()) : 0;
}

// The limit is stored unsigned: -1 becomes 4294967295, and the cast in getHistoryLengthPoints()
// turns it back into -1 on the usual platforms.
void DoVeriImpl::setHistoryLengthPoints(unsigned long id, int points)
{
  kelData::DataStore::Transaction txn;
  // ID 0 has to be tested first, because the scenario limit lives in another record than the
  // entity limits.
  if (id == 0)
    store_.mutable_scenarioProperties(&txn)->set_datalimitpoints(static_cast<uint32_t>(points));
  else if (kelData::CommonPrefs* prefs = store_.mutable_commonPrefs(id, &txn))
    prefs->set_datalimitpoints(static_cast<uint32_t>(points));
  else
    return;
  txn.commit();
}

// Chooses the record as getHistoryLengthPoints() does, but reads the time limit, which is a
// separate field: setting one limit does not alter the other.
double DoVeriImpl::getHistoryLengthSeconds(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  if (id == 0)
    return store_.scenarioProperties(&txn)->datalimittime();
  const kelData::CommonPrefs* prefs = store_.commonPrefs(id, &txn);
  return prefs ? prefs->datalimittime() : 0.0;
}

// An unknown ID is ignored without a message and nothing is committed; the seconds are stored as
// given, without a range check.
void DoVeriImpl::setHistoryLengthSeconds(unsigned long id, double seconds)
{
  kelData::DataStore::Transaction txn;
  if (id == 0)
    store_.mutable_scenarioProperties(&txn)->set_datalimittime(seconds);
  else if (kelData::CommonPrefs* prefs = store_.mutable_commonPrefs(id, &txn))
    prefs->set_datalimittime(seconds);
  else
    return;
  txn.commit();
}

// Platforms, beams and LOB groups have a position offset here; each keeps it in a field of its
// own.
DOVeri::PIPoint DoVeriImpl::getObjectOffset(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::PLATFORM: return point(store_.platformPrefs(id, &txn)->platpositionoffset());
  case kelData::BEAM: return point(store_.beamPrefs(id, &txn)->beampositionoffset());
  case kelData::LOB_GROUP: return point(store_.lobGroupPrefs(id, &txn)->xyzoffset());
  // The invalid point tells a kind without an offset apart from a real offset of 0, 0, 0.
  default: return DOVeri::PI_INVALID_POINT;
  }
}

// Overwrites all three axes at once. To change one axis, read the offset with getObjectOffset(),
// alter it and pass it back.
void DoVeriImpl::setObjectOffset(unsigned long id, DOVeri::PIPoint const& offset)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::PLATFORM: setPosition(*store_.mutable_platformPrefs(id, &txn)->mutable_platpositionoffset(), offset); break;
  case kelData::BEAM:
  {
    kelData::BeamPrefs* prefs = store_.mutable_beamPrefs(id, &txn);
    setPosition(*prefs->mutable_beampositionoffset(), offset);
    // The beam keeps a separate switch for its offsets, turned on together with the values here
    // and in setObjectOrientationOffset().
    prefs->set_useoffsetbeam(true);
    break;
  }
  case kelData::LOB_GROUP: setPosition(*store_.mutable_lobGroupPrefs(id, &txn)->mutable_xyzoffset(), offset); break;
  default: return;
  }
  txn.commit();
}

// Packs angles into a point: x carries yaw or azimuth, y pitch or elevation, z roll. The setter
// unpacks them in the same order, and neither converts units.
DOVeri::PIPoint DoVeriImpl::getObjectOrientationOffset(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::PLATFORM:
  {
    const kelData::BodyOrientation& o = store_.platformPrefs(id, &txn)->orientationoffset();
    return DOVeri::PIPoint(o.yaw(), o.pitch(), o.roll());
  }
  case kelData::BEAM:
  {
    const kelData::BeamPrefs* prefs = store_.beamPrefs(id, &txn);
    return DOVeri::PIPoint(prefs->azimuthoffset(), prefs->elevationoffset(), prefs->rolloffset());
  }
  case kelData::GATE:
  {
    const kelData::GatePrefs* prefs = store_.gatePrefs(id, &txn);
    return DOVeri::PIPoint(prefs->gateazimuthoffset(), prefs->gateelevationoffset(), prefs->gaterolloffset());
  }
  default: return DOVeri::PI_INVALID_POINT;
  }
}

// Takes x, y, z as yaw or azimuth, pitch or elevation, and roll. An offset of (10, 5, 0) on a gate
// sets gateazimuthoffset to 10, gateelevationoffset to 5 and gaterolloffset to 0.
void DoVeriImpl::setObjectOrientationOffset(unsigned long id, DOVeri::PIPoint const& offset)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::PLATFORM:
  {
    kelData::BodyOrientation* o = store_.mutable_platformPrefs(id, &txn)->mutable_orientationoffset();
    o->set_yaw(offset.x);
    o->set_pitch(offset.y);
    o->set_roll(offset.z);
    break;
  }
  case kelData::BEAM:
  {
    kelData::BeamPrefs* prefs = store_.mutable_beamPrefs(id, &txn);
    prefs->set_azimuthoffset(offset.x);
    prefs->set_elevationoffset(offset.y);
    prefs->set_rolloffset(offset.z);
    prefs->set_useoffsetbeam(true);
    break;
  }
  case kelData::GATE:
  {
    kelData::GatePrefs* prefs = store_.mutable_gatePrefs(id, &txn);
    prefs->set_gateazimuthoffset(offset.x);
    prefs->set_gateelevationoffset(offset.y);
    prefs->set_gaterolloffset(offset.z);
    break;
  }
  // LOB groups have a position offset but no orientation offset here, so they end up in this
  // branch too.
  default: return;
  }
  txn.commit();
}

// Reads the same fields that getObjectOrientationOffset() returns as x for beams and gates. Other
// kinds, platforms included, give 0.
double DoVeriImpl::getAzimuthOffset(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::BEAM: return store_.beamPrefs(id, &txn)->azimuthoffset();
  case kelData::GATE: return store_.gatePrefs(id, &txn)->gateazimuthoffset();
  default: return 0.0;
  }
}

// Changes the azimuth alone; elevation and roll keep their values.
void DoVeriImpl::setAzimuthOffset(unsigned long id, double offset)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::BEAM: store_.mutable_beamPrefs(id, &txn)->set_azimuthoffset(offset); break;
  case kelData::GATE: store_.mutable_gatePrefs(id, &txn)->set_gateazimuthoffset(offset); break;
  // Returns before the commit, so a wrong kind leaves the store as it was.
  default: return errorMsg_("setAzimuthOffset(): unhandled object type.\n");
  }
  txn.commit();
}

// Reads the field that getObjectOrientationOffset() returns as y for a beam or a gate.
double DoVeriImpl::getElevationOffset(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::BEAM: return store_.beamPrefs(id, &txn)->elevationoffset();
  case kelData::GATE: return store_.gatePrefs(id, &txn)->gateelevationoffset();
  default:
    errorMsg_("getElevationOffset(): unhandled object type.\n");
    // The 0 only fills the return value; the message is what tells this case from a stored offset
    // of 0.
    return 0.0;
  }
}

void DoVeriImpl::setElevationOffset(unsigned long id, double offset)
{
  kelData::DataStore::Transaction txn;
  switch (store_.objectTypeOf(id))
  {
  case kelData::BEAM: store_.mutable_beamPrefs(id, &txn)->set_elevationoffset(offset); break;
  case kelData::GATE: store_.mutable_gatePrefs(id, &txn)->set_gateelevationoffset(offset); break;
  default: return errorMsg_("setElevationOffset(): unhandled object type.\n");
  }
  txn.commit();
}

// Stores the name only; the file is neither opened nor checked here, so a wrong path raises no
// error in this call.
void DoVeriImpl::setPlatformRCSPatternFileName(unsigned long id, std::string const& fileName)
{
  kelData::DataStore::Transaction txn;
  kelData::PlatformPrefs* prefs = store_.mutable_platformPrefs(id, &txn);
  if (!prefs)
    return errorMsg_("setPlatformRCSPatternFileName(): could not get platform preferences.\n");
  prefs->set_rcsfile(fileName);
  txn.commit();
}

// Returns a copy, so the string stays valid after the transaction has ended.
std::string DoVeriImpl::getPlatformRCSPatternFileName(unsigned long id)
{
  kelData::DataStore::Transaction txn;
  const kelData::PlatformPrefs* prefs = store_.platformPrefs(id, &txn);
  if (!prefs)
  {
    errorMsg_("getPlatformRCSPatternFileName(): could not get platform preferences.\n");
    return std::string();
  }
  return prefs->rcsfile();
}

}
