// The plug-ins' entity list over a scenario of 10 000 platforms, each with a beam, made through the
// scenario data calls of the running test host, next to a QStandardItemModel filled with the same six
// texts per row (name, type, original id, number of points, start and end time) read by the same
// client calls, in the same run. The model runs rebuild the plug-in entity model and read the six
// texts of every row, as a view showing every row would; the dialog runs open the platform selection
// dialog over the scenario against a dialog with a tree view over the reference model, both with their
// columns fitted to their contents. Before the runs the scenario is made while a model listens to the
// host's addition events, and the number of commits that brought the 20 000 additions in is printed.
// After the runs the ratio of the times is printed for each pair.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QEventLoop>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"
#include "testing/PluginHost.h"
#include "utils/time/TimeString.h"

#include "bench/RatioReporter.h"

namespace
{

constexpr int PLATFORMS = 10000;
constexpr int COLUMNS = 6;

PluginHostTest::PluginHost* host = nullptr;

/// Makes the scenario through the data calls while a model hears the host's addition events; the commits.
int makeScenario()
{
  PluginUtils::EntityTreeModel model;
  host->events.listener = [&model](PIApplicationEvents_t event, void* data) { model.listenToEvents(event, data); };
  for (int p = 0; p < PLATFORMS; ++p)
  {
    const std::string name = "Platform " + std::to_string(p);
    const DOVeri::PIPlatformHeader header(name, static_cast<uint64_t>(p + 1), "aircraft");
    const DOVeri::PIPlatformPoint point(10.0, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    const uint64_t platform = DOVeri::createPlatform(&header, &point);
    const DOVeri::PIBeamHeader beamHeader(name + " beam");
    const DOVeri::PIBeamPoint beamPoint(10.0, 0.1, 0.2, 1000.0);
    DOVeri::createBeam(platform, &beamHeader, &beamPoint);
  }
  host->events.listener = nullptr;

  // One commit inserts its rows in one go; a burst of insertions ends when the event loop runs again.
  int commits = 0;
  bool inBurst = false;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] {
    if (inBurst)
      return;
    inBurst = true;
    ++commits;
    QTimer::singleShot(0, [&inBurst] { inBurst = false; });
  });
  QEventLoop loop;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&] {
    if (model.rowCount() == 2 * PLATFORMS)
      QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  std::printf("additions: %d rows from %d addition events in %d commit(s)\n", model.rowCount(), 2 * PLATFORMS,
              commits);
  return commits;
}

/// Reads the six display texts of every row; returns the rows read.
size_t readAllTexts(const QAbstractItemModel& model)
{
  const int rows = model.rowCount();
  for (int row = 0; row < rows; ++row)
  {
    for (int column = 0; column < COLUMNS; ++column)
    {
      QVariant text = model.data(model.index(row, column));
      benchmark::DoNotOptimize(text);
    }
  }
  return static_cast<size_t>(rows);
}

QString timeText(double seconds)
{
  if (seconds < 0.0)
    return "Static";
  const auto format = static_cast<kelCore::TimeFormat>(DOVeri::clockGetTimeFormat());
  return QString::fromStdString(
    UTILS::getTimeString(DOVeri::getReferenceYear(), seconds, format, 5, true, false, UTILS::NUMERIC_BASE_DECIMAL));
}

/// The six texts of an entity as the reference keeps them, read by the model's calls.
template <typename Header, typename Field>
QList<QStandardItem*> referenceRow(uint64_t id, Field Header::*field, const char* type)
{
  Header header;
  DOVeri::getHeader(id, &header);
  const QString name = QString::fromStdString(header.*field);
  const QString alias = QString::fromStdString(DOVeri::getObjectAlias(id));
  const bool useAlias = PIORVANE::getUseAlias(id);
  return {new QStandardItem(useAlias && !alias.isEmpty() ? alias : name), new QStandardItem(type),
          new QStandardItem(QString::number(static_cast<qint64>(DOVeri::getOriginalId(id)))),
          new QStandardItem(QString::number(DOVeri::getNumberDataPoints(id))),
          new QStandardItem(timeText(DOVeri::getEarliestTime(id))),
          new QStandardItem(timeText(DOVeri::getLatestTime(id)))};
}

/// The reference filled as the model's list form, each platform after its beams, gathered as the model
/// gathers them: the scenario's beam list and each beam's host.
void fillReference(QStandardItemModel& model)
{
  model.clear();
  model.setColumnCount(COLUMNS);
  std::vector<uint64_t> beams;
  DOVeri::getBeamList(&beams);
  std::unordered_map<uint64_t, std::vector<uint64_t>> beamsByHost;
  for (uint64_t beam : beams)
    beamsByHost[DOVeri::getObjectHost(beam)].push_back(beam);
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  for (uint64_t platform : platforms)
  {
    for (uint64_t beam : beamsByHost[platform])
      model.appendRow(referenceRow(beam, &DOVeri::PIBeamHeader::description, "B"));
    model.appendRow(referenceRow(platform, &DOVeri::PIPlatformHeader::callsign, "P"));
  }
}

void buildEntityTreeModel(benchmark::State& state)
{
  PluginUtils::EntityTreeModel model;
  model.setUseEntityIcons(false);
  size_t rows = 0;
  for (auto _ : state)
  {
    model.forceRefresh();
    rows = readAllTexts(model);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void buildReference(benchmark::State& state)
{
  QStandardItemModel model;
  size_t rows = 0;
  for (auto _ : state)
  {
    fillReference(model);
    rows = readAllTexts(model);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void openSelectionDialog(benchmark::State& state)
{
  for (auto _ : state)
  {
    PluginUtils::QtPlatformSelectionDialog dialog(nullptr, true);
    dialog.show();
    QCoreApplication::processEvents();
  }
}

void openReferenceDialog(benchmark::State& state)
{
  for (auto _ : state)
  {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* model = new QStandardItemModel(&dialog);
    auto* view = new QTreeView(&dialog);
    layout->addWidget(view);
    fillReference(*model);
    view->setModel(model);
    view->header()->setStretchLastSection(false);
    for (int column = 0; column < COLUMNS; ++column)
      view->resizeColumnToContents(column);
    dialog.show();
    QCoreApplication::processEvents();
  }
}

}

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  auto running = std::make_unique<PluginHostTest::PluginHost>();
  host = running.get();
  const int commits = makeScenario();
  const struct
  {
    const char* name;
    void (*run)(benchmark::State&);
    int iterations;
  } runs[] = {
    {"model/entityTreeModel", buildEntityTreeModel, 5},
    {"model/standardItemModel", buildReference, 5},
    {"dialog/entityTreeModel", openSelectionDialog, 3},
    {"dialog/standardItemModel", openReferenceDialog, 3},
  };
  for (const auto& run : runs)
    benchmark::RegisterBenchmark(run.name, run.run)->Iterations(run.iterations)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/entityTreeModel", "/standardItemModel", "standardItemModel");
  benchmark::Shutdown();
  running.reset();
  return commits == 1 ? 0 : 1;
}
