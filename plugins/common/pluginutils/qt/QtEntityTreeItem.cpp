/*
 * Mirrors one host entity as a tree row: the constructor sets the type texts, then refresh()
 * copies the name, alias, times and point count into members. Apart from the times of id 0, the
 * getters answer from those copies, so a change in the host shows only after the next refresh().
 * The children form an owned list in which each held child stores its own position, and
 * appendChild() and removeChild() keep those positions in step with the list.
 */
#include "plugins/common/pluginutils/qt/QtEntityTreeItem.h"

#include <algorithm>
#include <QObject>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANEEntityDisplay.h"

namespace PluginUtils
{

namespace
{

/// The header field of a successful header call of the type, as text.
template <typename Header, typename Field>
bool headerText(uint64_t id, Field Header::*field, QString& text)
{
  // Header is deduced from the member pointer: passing &DOVeri::PIBeamHeader::description makes
  // this a PIBeamHeader, so the chosen field also decides which header is requested.
  Header header;
  if (DOVeri::getHeader(id, &header) != 0)
    return false;
  // The text is written only after a successful call, which is what lets refresh() keep the
  // earlier name on failure.
  text = QString::fromStdString(header.*field);
  return true;
}

}

QtEntityTreeItem::QtEntityTreeItem(uint64_t id, DOVeri::PIScenarioObjectType_t type, QtEntityTreeItem* parent)
  : parent_(parent), id_(id), type_(type)
{
  switch (type)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    typeString_ = QObject::tr("Platform");
    typeStringAbv_ = QObject::tr("P");
    break;
  case DOVeri::PI_OBJECT_BEAM:
    typeString_ = QObject::tr("Beam");
    typeStringAbv_ = QObject::tr("B");
    break;
  case DOVeri::PI_OBJECT_GATE:
    typeString_ = QObject::tr("Gate");
    typeStringAbv_ = QObject::tr("G");
    break;
  case DOVeri::PI_OBJECT_LASER:
    typeString_ = QObject::tr("Laser");
    typeStringAbv_ = QObject::tr("L");
    break;
  case DOVeri::PI_OBJECT_LOB:
    typeString_ = QObject::tr("LOB");
    typeStringAbv_ = QObject::tr("D");
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    typeString_ = QObject::tr("Projector");
    typeStringAbv_ = QObject::tr("R");
    break;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    typeString_ = QObject::tr("Custom");
    typeStringAbv_ = QObject::tr("C");
    break;
  default:
    typeString_ = QObject::tr("N/A");
    typeStringAbv_ = QObject::tr("N/A");
    // refresh() returns early for type 0, so the scenario row has to get its name here.
    if (id == 0)
    {
      name_ = "Scenario";
      alias_ = name_;
    }
    break;
  }
  refresh();
}

QtEntityTreeItem::~QtEntityTreeItem() = default;

bool QtEntityTreeItem::readName_(QString& name) const
{
  switch (type_)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    return headerText(id_, &DOVeri::PIPlatformHeader::callsign, name);
  case DOVeri::PI_OBJECT_BEAM:
    return headerText(id_, &DOVeri::PIBeamHeader::description, name);
  case DOVeri::PI_OBJECT_GATE:
    return headerText(id_, &DOVeri::PIGateHeader::description, name);
  case DOVeri::PI_OBJECT_LASER:
    return headerText(id_, &DOVeri::PILaserHeader::name, name);
  case DOVeri::PI_OBJECT_LOB:
    return headerText(id_, &DOVeri::PILobHeader::description, name);
  case DOVeri::PI_OBJECT_PROJECTOR:
    return headerText(id_, &DOVeri::PIProjectorHeader::name, name);
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return headerText(id_, &DOVeri::PICustomRenderingHeader::description, name);
  default:
    return false;
  }
}

double QtEntityTreeItem::readStartTime_() const
{
  if (type_ != DOVeri::PI_OBJECT_LASER)
    return DOVeri::getEarliestTime(id_);
  // A laser's start is its first point within the clock's span.
  std::vector<DOVeri::PILaserPoint> points;
  DOVeri::getDataPoints(id_, DOVeri::clockGetBegin(), DOVeri::clockGetEnd(), &points);
  // With a clock span of 10 to 20 and points at 12 and 15, the start is 12; with no point in the
  // span it is 0.0.
  return points.empty() ? 0.0 : points.front().time;
}

void QtEntityTreeItem::refresh()
{
  // There is no entity to ask about, so the row keeps its constructor texts and the default
  // numbers.
  if (type_ == 0)
    return;
  readName_(name_);
  alias_ = QString::fromStdString(DOVeri::getObjectAlias(id_));
  useAlias_ = PIORVANE::getUseAlias(id_);
  originalId_ = DOVeri::getOriginalId(id_);
  startTime_ = readStartTime_();
  endTime_ = DOVeri::getLatestTime(id_);
  // Custom renderings are not counted and stay at the initial -1, which means unknown.
  if (type_ != DOVeri::PI_OBJECT_CUSTOM_RENDERING)
    numberOfPoints_ = DOVeri::getNumberDataPoints(id_);
}

uint64_t QtEntityTreeItem::id() const
{
  return id_;
}

DOVeri::PIScenarioObjectType_t QtEntityTreeItem::type() const
{
  return type_;
}

QtEntityTreeItem* QtEntityTreeItem::parent() const
{
  return parent_;
}

QString QtEntityTreeItem::name() const
{
  return name_;
}

QString QtEntityTreeItem::alias() const
{
  return alias_.isEmpty() ? name_ : alias_;
}

QString QtEntityTreeItem::displayName() const
{
  // With useAlias_ set but no alias stored, alias() falls back to the name, so the row does not go
  // blank for lack of an alias.
  return useAlias_ ? alias() : name_;
}

uint64_t QtEntityTreeItem::originalId() const
{
  return originalId_;
}

int QtEntityTreeItem::numberOfPoints() const
{
  return numberOfPoints_;
}

QString QtEntityTreeItem::typeString() const
{
  return typeString_;
}

QString QtEntityTreeItem::typeStringAbv() const
{
  return typeStringAbv_;
}

double QtEntityTreeItem::startTime() const
{
  // The clock is asked on every call for id 0, because refresh() leaves startTime_ of the scenario
  // row at 0.0.
  return id_ == 0 ? DOVeri::clockGetBegin() : startTime_;
}

double QtEntityTreeItem::endTime() const
{
  return id_ == 0 ? DOVeri::clockGetEnd() : endTime_;
}

QtEntityTreeItem* QtEntityTreeItem::child(int row) const
{
  // A row of -1 ends here as well, and row() relies on that.
  if (row < 0 || row >= childCount())
    return nullptr;
  return children_[static_cast<size_t>(row)].get();
}

int QtEntityTreeItem::childCount() const
{
  return static_cast<int>(children_.size());
}

int QtEntityTreeItem::row() const
{
  if (!parent_)
    return 0;
  // An item that was never appended, or was removed, has row_ -1; child(-1) is null, which differs
  // from this, so the answer is -1. Removal does not clear parent_, hence the comparison.
  return parent_->child(row_) == this ? row_ : -1;
}

void QtEntityTreeItem::appendChild(std::unique_ptr<QtEntityTreeItem> child)
{
  // The count is read before the push, so with two children held the new one gets row 2. parent_
  // is not set here: the child must have been built with this item as its parent, or row() will
  // ask another item.
  child->row_ = childCount();
  children_.push_back(std::move(child));
}

std::unique_ptr<QtEntityTreeItem> QtEntityTreeItem::removeChild(QtEntityTreeItem* child)
{
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [child](const auto& held) { return held.get() == child; });
  if (found == children_.end())
    return nullptr;
  // Ownership has to leave the slot before erase(), which would otherwise delete the child.
  std::unique_ptr<QtEntityTreeItem> taken = std::move(*found);
  taken->row_ = -1;
  // Only the children behind the gap move up: taking out row 1 of rows 0 to 3 turns 2 and 3 into 1
  // and 2.
  for (auto later = children_.erase(found); later != children_.end(); ++later)
    --(*later)->row_;
  return taken;
}

// Adds to what ids already holds. If this item holds B and C, and B holds D, the order is B, D, C.
void QtEntityTreeItem::getChildrenIds(std::vector<uint64_t>& ids) const
{
  for (const auto& child : children_)
  {
    ids.push_back(child->id_);
    child->getChildrenIds(ids);
  }
}

}
