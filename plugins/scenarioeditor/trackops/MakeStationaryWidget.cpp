/*
 * Lets the user find platforms that barely move and turn the selected ones into stationary ones.
 * Detect runs a MakeStationary engine over all platforms and hands the matching ids to the
 * detected_ filter, which decides what the tree offers; Accept passes the tree's selection to
 * MakeStationary::execute and takes the converted ids out of that filter. The canDetect_ flag
 * records whether another search is worthwhile: a search clears it, and a changed limit or an
 * emptied list sets it again. Code that changes the flag or the filter has to call updateEnable_
 * afterwards, because the buttons do not follow by themselves.
 */
#include "plugins/scenarioeditor/trackops/MakeStationaryWidget.h"

#include <algorithm>
#include <set>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/common/pluginutils/qt/QtCategoryFilter.h"
#include "plugins/common/pluginutils/qt/SerializeTreeFilters.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/SelectableEntityFilter.h"
#include "plugins/scenarioeditor/trackops/MakeStationary.h"
#include "plugins/scenarioeditor/trackops/MakeStationaryAction.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_MakeStationaryWidget.h"

namespace QtSep
{

namespace
{

const char FILTER_SETTINGS_KEY[] = "Private/ScenarioEditor/MakeStationary";
// The category filter is brought in line with the scenario every 5 seconds.
constexpr int CATEGORY_REFRESH_MS = 5000;

/// A limit's settings: whether it is ticked and its value, with the bounds the value is read within.
struct Limit
{
  const char* enableKey;
  const char* valueKey;
  // Upper bound applied when the value is loaded; the lower bound is 1 for all four limits.
  int maximum;
};

const Limit DISTANCE{"DistanceEnable", "DistanceValue", 10000};
const Limit YAW{"YawEnable", "YawValue", 360};
const Limit PITCH{"PitchEnable", "PitchValue", 180};
const Limit ROLL{"RollEnable", "RollValue", 180};

// The stored number is clamped before it reaches the spin box, so a registry value outside the
// bounds cannot set an odd limit: for yaw, 500 becomes 360 and 0 becomes 1.
void load(const Limit& limit, int defaultValue, QCheckBox& check, QSpinBox& spin)
{
  check.setChecked(PURegistry::loadReg(false, limit.enableKey));
  spin.setValue(std::clamp(PURegistry::loadReg(defaultValue, limit.valueKey), 1, limit.maximum));
}

// Note the argument order: saveReg takes the key first, while loadReg takes the default first and
// the key second.
void save(const Limit& limit, const QCheckBox& check, const QSpinBox& spin)
{
  PURegistry::saveReg(limit.enableKey, check.isChecked());
  PURegistry::saveReg(limit.valueKey, spin.value());
}

}

// The model is held by reference and must outlive the tab. Settings are loaded before the signals
// are connected, and the button states are worked out last, once the widgets and filters they
// depend on are in place.
MakeStationaryWidget::MakeStationaryWidget(PluginUtils::EntityTreeModel& model, QWidget* parent)
  : TabWidget(parent), model_(model), ui_(new Ui_MakeStationaryWidget), detected_(new SelectableEntityFilter)
{
  auto* frame = new QFrame(this);
  ui_->setupUi(frame);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);

  kelQt::EntityTreeComposite& list = *ui_->entityTreeComposite;
  list.setModel(&model_);
  list.setMargins(0, 0, 0, 0);
  auto* categories = new PluginUtils::QtCategoryFilter(true, true);
  list.addEntityFilter(categories);
  // Being a child of the tab, the timer is deleted with it and needs no explicit stop.
  auto* timer = new QTimer(this);
  timer->setInterval(CATEGORY_REFRESH_MS);
  connect(timer, &QTimer::timeout, categories, QOverload<>::of(&PluginUtils::QtCategoryFilter::synchronizeToScenario));
  timer->start();
  // Detection results reach the tree through this filter; the tab keeps the pointer so that it can
  // change the set of ids later.
  list.addEntityFilter(detected_);
  list.setTreeViewActionEnabled(false);
  list.setShowTreeOptionsInMenu(false);
  // Runs after both filters have been added to the list; the destructor saves under the same key.
  PluginUtils::SerializeTreeFilters::restoreFromSettings(list, FILTER_SETTINGS_KEY);

  // Loading before the connections below keeps these setter calls from reaching setCanDetect_ and
  // from writing the life span setting straight back to the registry.
  load(DISTANCE, 100, *ui_->distanceCheckBox, *ui_->distanceSpinBox);
  load(YAW, 10, *ui_->yawCheckBox, *ui_->yawSpinBox);
  load(PITCH, 10, *ui_->pitchCheckBox, *ui_->pitchSpinBox);
  load(ROLL, 10, *ui_->rollCheckBox, *ui_->rollSpinBox);
  ui_->lifeSpanCheckBox->setChecked(PURegistry::loadReg(LIFE_SPAN_DEFAULT, LIFE_SPAN_KEY));

  connect(&list, &kelQt::EntityTreeComposite::itemsSelected, this, &MakeStationaryWidget::updateEnable_);
  // Changing a limit makes the last result outdated, so it enables Detect again. The listed
  // platforms stay until the next search or until the list is emptied.
  for (QCheckBox* check : {ui_->distanceCheckBox, ui_->yawCheckBox, ui_->pitchCheckBox, ui_->rollCheckBox})
    connect(check, &QCheckBox::toggled, this, &MakeStationaryWidget::setCanDetect_);
  for (QSpinBox* spin : {ui_->distanceSpinBox, ui_->yawSpinBox, ui_->pitchSpinBox, ui_->rollSpinBox})
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &MakeStationaryWidget::setCanDetect_);
  // The life span box does not affect detection, so it is saved and leaves Detect as it is.
  connect(ui_->lifeSpanCheckBox, &QCheckBox::toggled, this, &MakeStationaryWidget::updateRegistry_);
  connect(ui_->detectPushButton, &QPushButton::clicked, this, &MakeStationaryWidget::detectStaticPlatforms_);
  connect(ui_->acceptPushButton, &QPushButton::clicked, this, &MakeStationaryWidget::makeSelectedPlatformsStatic_);
  connect(ui_->cancelPushButton, &QPushButton::clicked, this, &MakeStationaryWidget::cancel_);

  ui_->distanceCheckBox->setToolTip(kelQt::formatTooltip(tr("Include Distance"),
    tr("Include ground distance covered by the platform when determining if a platform is stationary.")));
  ui_->distanceSpinBox->setToolTip(kelQt::formatTooltip(tr("Distance Value"),
    tr("A platform is considered stationary if the ground distance is less than the given value.")));
  ui_->yawCheckBox->setToolTip(kelQt::formatTooltip(tr("Include Yaw"),
    tr("Include the changes in a platform's yaw value when determining if a platform is stationary.")));
  ui_->yawSpinBox->setToolTip(kelQt::formatTooltip(tr("Yaw Value"),
    tr("A platform is considered stationary if the change in the yaw value is less than the given value.")));
  ui_->pitchCheckBox->setToolTip(kelQt::formatTooltip(tr("Include Pitch"),
    tr("Include the changes in a platform's pitch value when determining if a platform is stationary.")));
  ui_->pitchSpinBox->setToolTip(kelQt::formatTooltip(tr("Pitch Value"),
    tr("A platform is considered stationary if the change in the pitch value is less than the given value.")));
  ui_->rollCheckBox->setToolTip(kelQt::formatTooltip(tr("Include Roll"),
    tr("Include the changes in a platform's roll value when determining if a platform is stationary.")));
  ui_->rollSpinBox->setToolTip(kelQt::formatTooltip(tr("Roll Value"),
    tr("A platform is considered stationary if the change in the roll value is less than the given value.")));
  ui_->detectPushButton->setToolTip(
    kelQt::formatTooltip(tr("Detect"), tr("Find stationary platforms as defined by the given criteria.")));
  ui_->lifeSpanCheckBox->setToolTip(kelQt::formatTooltip(tr("Maintain Life Span"),
    tr("If true then drop all but the first point and repeat the first point with the time of the last point. "
       "If false then drop all but the first point and set the first point's time to -1.")));
  ui_->acceptPushButton->setToolTip(
    kelQt::formatTooltip(tr("Accept"), tr("Convert the selected platforms to static platforms.")));
  ui_->cancelPushButton->setToolTip(kelQt::formatTooltip(tr("Cancel"), tr("Clear the list of platforms.")));
  updateEnable_();
}

// The filters and limits are saved here and not when they change, unlike the life span setting.
// The child widgets are still alive at this point, since the QWidget base deletes them after this
// body has run. The destructor is defined in this file because unique_ptr needs the complete
// Ui_MakeStationaryWidget type to delete it.
MakeStationaryWidget::~MakeStationaryWidget()
{
  PluginUtils::SerializeTreeFilters::saveToSettings(*ui_->entityTreeComposite, FILTER_SETTINGS_KEY);
  save(DISTANCE, *ui_->distanceCheckBox, *ui_->distanceSpinBox);
  save(YAW, *ui_->yawCheckBox, *ui_->yawSpinBox);
  save(PITCH, *ui_->pitchCheckBox, *ui_->pitchSpinBox);
  save(ROLL, *ui_->rollCheckBox, *ui_->rollSpinBox);
}

// Leaving the tab changes nothing; the list is emptied on the way in.
void MakeStationaryWidget::setTabActive(bool active)
{
  if (active)
    cancel_();
}

void MakeStationaryWidget::listenToEvents(PIApplicationEvents_t, void*)
{
}

int MakeStationaryWidget::handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&)
{
  return 0;
}

void MakeStationaryWidget::applyUnitsChange()
{
}

bool MakeStationaryWidget::dirty() const
{
  return false;
}

// Saved at once because the menu action reads the same key whenever it runs.
void MakeStationaryWidget::updateRegistry_()
{
  PURegistry::saveReg(LIFE_SPAN_KEY, ui_->lifeSpanCheckBox->isChecked());
}

// Accept depends on the tree's selection, Cancel on whether the filter holds any ids, and Detect
// on canDetect_.
void MakeStationaryWidget::updateEnable_()
{
  ui_->acceptPushButton->setEnabled(!ui_->entityTreeComposite->selectedItems().isEmpty());
  ui_->cancelPushButton->setEnabled(!detected_->empty());
  ui_->detectPushButton->setEnabled(canDetect_);
}

void MakeStationaryWidget::setCanDetect_()
{
  // With the flag already set, Detect is enabled and there is nothing to update.
  if (canDetect_)
    return;
  canDetect_ = true;
  updateEnable_();
}

// With the list emptied there is no result left to show, so the same limits may be searched again.
void MakeStationaryWidget::cancel_()
{
  canDetect_ = true;
  detected_->clear();
  updateEnable_();
}

// Detect stays disabled after a search until a limit changes or cancel_ runs. The old result is
// cleared before the platforms are fetched, so a scenario without platforms ends with an empty
// list.
void MakeStationaryWidget::detectStaticPlatforms_()
{
  ZADezuri::beginWaitCursor();
  canDetect_ = false;
  detected_->clear();
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  if (!platforms.empty())
  {
    // A new engine is built for each search because it takes its time range from the scenario
    // clock on construction; one kept between searches would go on using an old range.
    MakeStationary engine;
    engine.setDistance(ui_->distanceCheckBox->isChecked(), ui_->distanceSpinBox->value());
    engine.setYaw(ui_->yawCheckBox->isChecked(), ui_->yawSpinBox->value());
    engine.setPitch(ui_->pitchCheckBox->isChecked(), ui_->pitchSpinBox->value());
    engine.setRoll(ui_->rollCheckBox->isChecked(), ui_->rollSpinBox->value());
    std::set<uint64_t> stationary;
    for (DOVeri::UniqueID_t id : platforms)
      if (engine.isStationary(id))
        stationary.insert(id);
    detected_->setSelectableEntities(stationary);
    // The columns are fitted after the filter has its new ids, so that the widths suit the rows
    // now listed.
    QTreeView* view = ui_->entityTreeComposite->view();
    for (int column = 0; column < model_.columnCount(QModelIndex()); ++column)
      view->resizeColumnToContents(column);
  }
  updateEnable_();
  ZADezuri::endWaitCursor();
}

// Converts the selection without asking first, unlike the menu action. The rewritten ids are
// collected and leave the filter together after the loop, so the list is not changed while the
// selection is being worked through.
void MakeStationaryWidget::makeSelectedPlatformsStatic_()
{
  ZADezuri::beginWaitCursor();
  std::vector<uint64_t> changed;
  for (uint64_t id : ui_->entityTreeComposite->selectedItems())
  {
    // A platform the host could not rewrite keeps its track and its place in the list.
    if (MakeStationary::execute(id, ui_->lifeSpanCheckBox->isChecked()) != 0)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Platform " << getEntityName(id)
                                              << " could not be made stationary; its points are unchanged.\n";
      continue;
    }
    changed.push_back(id);
  }
  // When no platform was rewritten, the filter stays as it is and no change is announced.
  if (!changed.empty())
  {
    detected_->removeSelectableEntities(changed);
    fireChangeCallback(changed);
  }
  // Removing ids can empty both the selection and the filter, so the buttons are worked out again.
  updateEnable_();
  ZADezuri::endWaitCursor();
}

}
