// The projector pass of the legacy import, the last entity pass: every projector under the platform or
// beam its selectable name names, with its raster file and its whole field-of-view and on/off series.

#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ProjectorManager.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// Sends the value of column 0 of every row to one host projector through send; a row without it,
/// or whose value cannot be read as Value, ends the walk.
template <typename Value, void (*send)(uint64_t projectorId, double time, Value value)>
class ProjectorRowFunctor : public PerDataTableRowFunctor
{
public:
  explicit ProjectorRowFunctor(uint64_t projectorId) : projectorId_(projectorId) {}
  bool operator()(const DataTableRowT& row) override
  {
    if (row.cells.empty() || row.cells.front().first != 0 || !row.cells.front().second)
      return false;
    Value value{};
    if (row.cells.front().second->getValue(value) != 0)
      return false;
    send(projectorId_, row.time, value);
    return true;
  }

private:
  uint64_t projectorId_;
};

void sendFov(uint64_t projectorId, double time, double fov)
{
  DOVeri::addProjectorFOV(projectorId, time, fov);
}

void sendOnOff(uint64_t projectorId, double time, unsigned char on)
{
  DOVeri::setStatus(projectorId, on != 0 ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
}

typedef ProjectorRowFunctor<double, &sendFov> InsertFovDataRowFunctor;
typedef ProjectorRowFunctor<unsigned char, &sendOnOff> InsertOnOffDataRowFunctor;

}

void AsiScenarioFile::transmitProjectors_(const kelCore::TimeStamp*, const kelCore::TimeStamp*)
{
  if (!scenario_ || !scenario_->GetProjectorManager())
    return;
  for (const auto& entry : scenario_->GetProjectorManager()->projectorsById())
  {
    const Projector* projector = entry.second.get();
    if (!projector)
      continue;
    uint64_t host = DOVeri::findPlatform(projector->getSelectableName());
    if (host == 0)
      host = DOVeri::findBeam(projector->getSelectableName());
    // A projector that has no carrier in the host, or that the host refuses, is left out alone.
    if (host == 0)
      continue;
    const DOVeri::PIProjectorHeader header(projector->getProjectorName(), 0);
    const uint64_t hostId = DOVeri::createProjector(host, &header);
    if (hostId == 0)
      continue;
    DOVeri::setProjectorRasterFileName(hostId, projector->getRasterFileName());
    if (const DataTable* fov = projector->fovTable())
    {
      InsertFovDataRowFunctor rows(hostId);
      fov->forEachRow(-1.0, -1.0, &rows);
    }
    if (const DataTable* onOff = projector->onOffTable())
    {
      InsertOnOffDataRowFunctor rows(hostId);
      onOff->forEachRow(-1.0, -1.0, &rows);
    }
  }
}
