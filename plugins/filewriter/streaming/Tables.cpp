/*
 * Buffers table rows until their host is made, and makes a custom rendering only when a row falls
 * into its window. A table under a rendering that is not made passes on the row's time; the
 * rendering then asks its platform or makes itself, and its children write their rows after its
 * header. The rows stay in the table, while the rendering keeps only times.
 */
#include <algorithm>
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/streaming/SampledChild.h"
#include "plugins/filewriter/streaming/Tables.h"

namespace FileWriterLib
{

CustomRendering::CustomRendering(FileFormat& format, unsigned long id, Entity& host)
  : ChildEntity(format, id, id, host, DOVeri::PI_OBJECT_CUSTOM_RENDERING)
{
}

bool CustomRendering::arePointsInTimeRange_(double start, double end) const
{
  // The start is excluded: with times 5 and 8, the window from 5 to 10 finds 8, but the one from 8
  // to 10 finds nothing.
  const auto after = dataTimes_.upper_bound(start);
  return after != dataTimes_.end() && *after <= end;
}

void CustomRendering::trimTimes_(double time)
{
  dataTimes_.erase(dataTimes_.begin(), dataTimes_.upper_bound(time));
}

void CustomRendering::makeCustomRendering_(double start, double end)
{
  if (!host_.active() || active())
    return;
  format_.writeCustomRenderingHeader(host_.uniqueId(), uniqueId_);
  // Must be set before the children are called, because a table writes nothing while its host is
  // inactive.
  active_ = true;
  startTime_ = start;
  lastDataTime_ = end;
  trimTimes_(end);
  writeDelay_(start, end);
  for (ChildEntity* child : children_)
    child->createIfPossible(start, end);
}

void CustomRendering::createIfPossible(double start, double end)
{
  if (arePointsInTimeRange_(start, end))
    makeCustomRendering_(start, end);
}

void CustomRendering::dataReceived(double time)
{
  if (ignoringTopLevelHost())
    return;
  if (!host_.active())
  {
    // Recorded before the platform is asked, since createIfPossible finds only recorded times.
    dataTimes_.insert(time);
    askPlatformToMake(host_, time);
    return;
  }
  if (host_.startTime() > time)
    return;
  const double end = host_.endTime();
  // A row ahead of the window leaves its time behind, so that a later window can make the
  // rendering.
  if (time > end)
  {
    dataTimes_.insert(time);
    return;
  }
  makeCustomRendering_(host_.startTime(), end);
}

void CustomRendering::close(double start, double end)
{
  if (!active())
    createIfPossible(start, end);
  if (!active())
    return;
  writeDelay_(startTime_, end);
  writeGeneric_(startTime_, end);
  trimTimes_(end);
  for (ChildEntity* child : children_)
    child->close(startTime_, end);
}

Table::Table(FileFormat& format, unsigned long tableId, unsigned long fileTableId, Entity& host,
  unsigned long mapIndex, const std::string& name)
  : ChildEntity(format, tableId, mapIndex, host, DOVeri::PI_OBJECT_NONE),
    fileTableId_(fileTableId),
    originalTableName_(name),
    name_(name)
{
  if (name.find("_Modified_") != std::string::npos)
    ZADezuri::notify(
      "For Live Logging to function correctly, table names should not contain the text \"_Modified_\"\n",
      ZADezuri::NOTIFY_WARN);
}

void Table::addData(const DataTableRowT& row)
{
  if (ignoringTopLevelHost())
    return;
  // Rows in ascending order are appended. For a late row or an equal time, upper_bound finds the
  // place after the rows of the same time, which keeps the order of arrival.
  if (points_.empty() || lessThan_(points_.back(), row))
    points_.push_back(row);
  else
    points_.insert(std::upper_bound(points_.begin(), points_.end(), row, lessThan_), row);
  if (host_.active())
  {
    const double end = endTime();
    writePoints_(host_.startTime(), end);
  }
  else if (CustomRendering* rendering = dynamic_cast<CustomRendering*>(&host_))
    rendering->dataReceived(row.time);
}

bool Table::writePoints_(double start, double end)
{
  if (!host_.active())
    return false;
  bool written = false;
  auto next = points_.begin();
  for (; next != points_.end() && next->time <= end; ++next)
  {
    // Skipped rows are still erased below: for the window 5 to 8 and rows at 3, 6 and 9, row 3 is
    // dropped, 6 is written and 9 stays.
    if (next->time < start)
      continue;
    if (!active())
    {
      // The call fills columnIds_, which the row writes below need.
      format_.writeTableInitialization(host_.uniqueId(), uniqueId_, fileTableId_, name_, columnIds_);
      if (columnIds_.empty())
      {
        // The format has no column of this table to write into its file: the window's rows go with the
        // visited ones, so that they do not pile up while the run lasts; a later row tries again.
        while (next != points_.end() && next->time <= end)
          ++next;
        break;
      }
      active_ = true;
    }
    format_.writeTableData(fileTableId_, columnIds_, *next);
    if (startTime_ == -1.0 || startTime_ > next->time)
      startTime_ = next->time;
    if (next->time > lastDataTime_)
      lastDataTime_ = next->time;
    written = true;
  }
  points_.erase(points_.begin(), next);
  return written;
}

void Table::createIfPossible(double start, double end)
{
  while (!points_.empty() && points_.front().time < start)
    points_.pop_front();
  if (!points_.empty())
    writePoints_(start, end);
}

void Table::close(double start, double end)
{
  if (active() || !points_.empty())
    writePoints_(start, end);
}

void Table::newColumn(double time, unsigned long fileTableId, const std::string& name)
{
  if (ignoringTopLevelHost())
    return;
  // Rows up to time must go out under the old id and name before both are replaced. Clearing
  // active_ afterwards makes the next written row initialize the table again.
  close(startTime_, time);
  fileTableId_ = fileTableId;
  name_ = name;
  active_ = false;
}

}
