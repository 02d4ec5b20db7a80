#include "plugins/scenarioeditor/pointeditor/UpdatesSource.h"

#include "pluginapi/DOVeriEntities.h"
#include "utils/StringConversion.h"

namespace QtSep
{

QVariant UpdatesSource::updateData_(const Updates& updates, UpdateColumn column, Role role) const
{
  const bool display = role == DISPLAY;
  switch (column)
  {
  case COLOR_UPDATE:
    if (!updates.hasColor)
      return {};
    return display ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(updates.color, 8)))
                   : QVariant(static_cast<uint>(updates.color));
  case STATE_UPDATE:
    if (!updates.hasState)
      return {};
    return display ? QVariant(QString(updates.state ? "On" : "Off")) : QVariant(updates.state);
  default:
    if (!updates.hasTarget)
      return {};
    return QString::fromStdString(
      updates.target == 0 ? std::string("None") : nameOrAliasFromId_(updates.target, DOVeri::PI_OBJECT_PLATFORM));
  }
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
  const bool text = value.userType() == QMetaType::QString;
  const std::string typed = text ? value.toString().toStdString() : std::string();
  switch (column)
  {
  case COLOR_UPDATE:
    return text ? setColor_(typed, updates.color, updates.hasColor, dirty)
                : setColor_(value, updates.color, updates.hasColor, dirty);
  case STATE_UPDATE:
    return text ? setBoolean_(typed, updates.state, updates.hasState, dirty)
                : setBoolean_(value, updates.state, updates.hasState, dirty);
  default:
    return text ? setTarget_(typed, updates.target, updates.hasTarget, dirty)
                : setTarget_(value, updates.target, updates.hasTarget, dirty);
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
  if (updates.hasColor)
    DOVeri::setColor(id, updates.color, time);
  if (updates.hasState)
    DOVeri::setStatus(id, updates.state ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  if (updates.hasTarget)
    DOVeri::setTarget(id, updates.target, time);
}

}
