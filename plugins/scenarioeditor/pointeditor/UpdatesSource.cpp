/*
 * Shows one entry's optional colour, state and target as table cells, takes edits back into them
 * and sends them to the host. Each operation uses the column to pick a value and its flag, and the
 * flag alone decides whether the value counts. The comparison and the revert work on the same
 * pairs, so a reverted column compares equal to the loaded one again.
 */
#include "plugins/scenarioeditor/pointeditor/UpdatesSource.h"

#include <QVariantList>
#include "pluginapi/DOVeriEntities.h"

namespace QtSep
{

QVariant UpdatesSource::updateData_(const Updates& updates, UpdateColumn column, Role role) const
{
  switch (column)
  {
  case COLOR_UPDATE:
    return colorData_(updates.hasColor, updates.color, role);
  case STATE_UPDATE:
    return stateData_(updates.hasState, updates.state, role);
  // A column that is neither colour nor state counts as the target, here and in the switches
  // below.
  default:
    return targetData_(updates, role);
  }
}

QVariant UpdatesSource::targetData_(const Updates& updates, Role role) const
{
  if (role == DISPLAY)
  {
    if (!updates.hasTarget)
      return {};
    return QString::fromStdString(
      updates.target == 0 ? std::string("None") : nameOrAliasFromId_(updates.target, DOVeri::PI_OBJECT_PLATFORM));
  }
  // The name finds the target in another process, the id in this one; an alias could name another platform.
  if (!updates.hasTarget)
    return QVariantList{QString(EMPTY_CELL), QVariant()};
  // Id 0 is an update that is present and points at nothing, so it stays distinct from a missing
  // update, whose id is null.
  return QVariantList{QString::fromStdString(updates.target == 0
                                               ? std::string("None")
                                               : nameFromId_(updates.target, DOVeri::PI_OBJECT_PLATFORM)),
    QVariant(static_cast<qulonglong>(updates.target))};
}

bool UpdatesSource::isUpdateDirty_(const Updates& edited, const Updates& loaded, UpdateColumn column) const
{
  switch (column)
  {
  case COLOR_UPDATE:
    return !areEqual_(edited.hasColor, edited.color, loaded.hasColor, loaded.color);
  case STATE_UPDATE:
    return !areEqual_(edited.hasState, edited.state, loaded.hasState, loaded.state);
  default:
    return !areEqual_(edited.hasTarget, edited.target, loaded.hasTarget, loaded.target);
  }
}

int UpdatesSource::setUpdate_(Updates& updates, UpdateColumn column, const QVariant& value, bool& dirty) const
{
  switch (column)
  {
  case COLOR_UPDATE:
    // The generic lambda leaves the choice between the text and the raw overload of the setter to
    // the type that it is called with.
    return setTextOrRaw_(value, [&](const auto& v) { return setColor_(v, updates.color, updates.hasColor, dirty); });
  case STATE_UPDATE:
    return setTextOrRaw_(value, [&](const auto& v) { return setBoolean_(v, updates.state, updates.hasState, dirty); });
  default:
    return setTextOrRaw_(value, [&](const auto& v) { return setTarget_(v, updates.target, updates.hasTarget, dirty); });
  }
}

void UpdatesSource::revertUpdate_(Updates& edited, const Updates& loaded, UpdateColumn column)
{
  switch (column)
  {
  case COLOR_UPDATE:
    edited.hasColor = loaded.hasColor;
    edited.color = loaded.color;
    break;
  case STATE_UPDATE:
    edited.hasState = loaded.hasState;
    edited.state = loaded.state;
    break;
  default:
    edited.hasTarget = loaded.hasTarget;
    edited.target = loaded.target;
    break;
  }
}

void UpdatesSource::writeUpdates_(uint64_t id, const Updates& updates, double time)
{
  // A missing update is skipped, not cleared: one that the host already holds at this time stays
  // unless the caller removed it first.
  if (updates.hasColor)
    DOVeri::setColor(id, updates.color, time);
  if (updates.hasState)
    DOVeri::setStatus(id, updates.state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  if (updates.hasTarget)
    DOVeri::setTarget(id, updates.target, time);
}

}
