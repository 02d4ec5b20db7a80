/*
 * Drives a tab that detects groups of matching platforms, lists them with check boxes and merges
 * the checked ones. Detection fills mergeList_ through an AutoMerge engine, sorts it and builds
 * one tree row per group, so that row n stands for mergeList_[n]; merging pairs the two by that
 * index. Rows and groups therefore have to be cleared and rebuilt together, with updateEnable_
 * called after the list changes. The host's events can empty the list at any time except during a
 * merge, when merging_ holds removal events off.
 */
#include "plugins/scenarioeditor/scenariotools/AutomaticMergeWidget.h"

#include <algorithm>
#include <set>
#include <QFrame>
#include <QVBoxLayout>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/AutoMerge.h"
#include "ui_AutomaticMergeWidget.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

// Builds the generated form inside a frame that fills the tab, then restores the check box from
// the registry, with checked as the value when nothing is stored. The list starts empty, so the
// closing updateEnable_ leaves Detect as the one usable button of the five.
AutomaticMergeWidget::AutomaticMergeWidget(QWidget* parent, Warning warn)
  : TabWidget(parent), ui_(std::make_unique<Ui_AutomaticMergeWidget>()), warning_(std::move(warn))
{
  auto* frame = new QFrame(this);
  ui_->setupUi(frame);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);
  ui_->compareCheckBox->setChecked(PURegistry::loadReg(true, COMPARE_ORIGINAL_IDS_KEY));
  connect(ui_->detectPushButton, &QPushButton::clicked, this, &AutomaticMergeWidget::detectPlatformMatches_);
  connect(ui_->acceptPushButton, &QPushButton::clicked, this, &AutomaticMergeWidget::mergePlatforms_);
  connect(ui_->cancelPushButton, &QPushButton::clicked, this, &AutomaticMergeWidget::cancel_);
  connect(ui_->checkAllButton, &QPushButton::clicked, this, &AutomaticMergeWidget::checkAll_);
  connect(ui_->uncheckAllButton, &QPushButton::clicked, this, &AutomaticMergeWidget::uncheckAll_);
  ui_->compareCheckBox->setToolTip(
    kelQt::formatTooltip(tr("Original ID"), tr("If checked, the Original IDs of the platforms must match.")));
  ui_->detectPushButton->setToolTip(kelQt::formatTooltip(tr("Detect"),
    tr("Find and display platforms that match the criteria for automatic merge.")));
  ui_->acceptPushButton->setToolTip(kelQt::formatTooltip(tr("Accept"), tr("Merge the selected platforms.")));
  ui_->cancelPushButton->setToolTip(kelQt::formatTooltip(tr("Cancel"), tr("Remove all entries from the list.")));
  ui_->checkAllButton->setToolTip(
    kelQt::formatTooltip(tr("Check All"), tr("Check all detected platforms to be merged.")));
  ui_->uncheckAllButton->setToolTip(
    kelQt::formatTooltip(tr("Uncheck All"), tr("Uncheck all detected platforms so none are merged.")));
  updateEnable_();
}

// Has to be defined here, where MergeInfo and Ui_AutomaticMergeWidget are complete types, because
// the header only declares them and the unique_ptr members need their destructors. The check box
// is read before ui_ is released.
AutomaticMergeWidget::~AutomaticMergeWidget()
{
  clearMergeList_();
  PURegistry::saveReg(COMPARE_ORIGINAL_IDS_KEY, ui_->compareCheckBox->isChecked());
}

void AutomaticMergeWidget::setTabActive(bool) {}

void AutomaticMergeWidget::listenToEvents(PIApplicationEvents_t event, void* data)
{
  // The groups' platforms went with the scenario: the list goes with them, without a word.
  if (event == PI_APPEVENT_CLOSEFILE)
  {
    cancel_();
    return;
  }
  // While mergePlatforms_ runs, removals are ignored: clearing mergeList_ then would destroy the
  // id vector its loop holds by reference.
  if (event != PI_APPEVENT_REMOVEOBJECT || merging_ || data == nullptr)
    return;
  const uint64_t removed = *static_cast<const uint64_t*>(data);
  const bool listed =
    std::any_of(mergeList_.begin(), mergeList_.end(), [removed](const std::unique_ptr<MergeInfo>& group) {
      return std::find(group->platformIds.begin(), group->platformIds.end(), removed) != group->platformIds.end();
    });
  if (!listed)
    return;
  // One lost platform discards every group, not just its own, so the user has to detect again.
  ui_->treeWidget->clear();
  clearMergeList_();
  updateEnable_();
  warn_(tr("A platform that was part of the automatic merge was deleted, clearing merge list."));
}

int AutomaticMergeWidget::handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&)
{
  return 0;
}

void AutomaticMergeWidget::applyUnitsChange() {}

// A non-empty list counts as pending work, whether or not any of its rows is checked.
bool AutomaticMergeWidget::dirty() const
{
  return !mergeList_.empty();
}

void AutomaticMergeWidget::warn_(const QString& text)
{
  warning_(this, tr("Merge Error"), text);
}

void AutomaticMergeWidget::detectPlatformMatches_()
{
  ui_->treeWidget->clear();
  clearMergeList_();
  updateEnable_();
  // The engine keeps the headers it read first, so a new one per run sees platforms added or
  // renamed since the last detection.
  AutoMerge engine;
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  if (platforms.size() < 2)
  {
    warn_(tr("Insufficient platforms"));
    return;
  }
  const bool compare = ui_->compareCheckBox->isChecked();
  // Ids already placed in a group or found to have no partner. With platforms 1 and 3 named alike
  // and 2 alone, the first pass records 1 and 3, the second records 2, and 3 is then skipped, so
  // no group is listed twice.
  std::set<uint64_t> done;
  for (const DOVeri::UniqueID_t platform : platforms)
  {
    if (done.count(platform) != 0)
      continue;
    // Declared inside the loop because the engine appends: a shared vector would carry one group's
    // ids into the next.
    std::vector<uint64_t> candidates;
    if (engine.possibleMergeCandidates(platform, compare, candidates))
    {
      done.insert(candidates.begin(), candidates.end());
      mergeList_.push_back(std::make_unique<MergeInfo>(candidates));
    }
    else
      done.insert(platform);
  }
  if (mergeList_.empty())
  {
    warn_(tr("No matches"));
    return;
  }
  // Sorting must come before the rows are built, as the row order is what later leads back to the
  // groups. Groups of equal names stay in the order they were detected.
  std::stable_sort(mergeList_.begin(), mergeList_.end(),
    [](const std::unique_ptr<MergeInfo>& first, const std::unique_ptr<MergeInfo>& second) {
      return compareByName(first.get(), second.get());
    });
  // Without the comparison a group may mix original ids, and the row would show only one of them.
  ui_->treeWidget->setColumnHidden(1, !compare);
  for (const std::unique_ptr<MergeInfo>& group : mergeList_)
  {
    auto* item = new QTreeWidgetItem(ui_->treeWidget,
      {QString::fromUtf8(group->platformName.c_str()), QString::number(group->originalId),
        QString::number(group->platformIds.size())});
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(0, Qt::Checked);
  }
  updateEnable_();
}

// Merges the checked groups in list order and then empties the list, unchecked and failed groups
// included. The merging_ flag stays set until the list has been cleared.
void AutomaticMergeWidget::mergePlatforms_()
{
  merging_ = true;
  ZADezuri::beginWaitCursor();
  AutoMerge engine;
  for (size_t index = 0; index < mergeList_.size(); ++index)
  {
    const QTreeWidgetItem* item = ui_->treeWidget->topLevelItem(static_cast<int>(index));
    const std::vector<uint64_t>& ids = mergeList_[index]->platformIds;
    std::vector<uint64_t> merged;
    // The check state is tested before merge is called, so an unchecked group is never touched. A
    // group whose merge fails is passed over, and nothing of it is removed.
    if (item == nullptr || item->checkState(0) != Qt::Checked || !engine.merge(ids, &merged))
      continue;
    // The first id is the platform that received the data and stays. Only ids reported in merged
    // are removed, so with ids 5, 8, 9 and merged holding 8 alone, 9 remains in the scenario.
    fireChangeCallback(ids.front());
    for (const uint64_t id : merged)
      DOVeri::removeEntity(id, false);
  }
  cancel_();
  updateEnable_();
  ZADezuri::endWaitCursor();
  merging_ = false;
}

void AutomaticMergeWidget::cancel_()
{
  ui_->treeWidget->clear();
  clearMergeList_();
  updateEnable_();
}

void AutomaticMergeWidget::checkAll_()
{
  setAllChecked_(true);
}

void AutomaticMergeWidget::uncheckAll_()
{
  setAllChecked_(false);
}

void AutomaticMergeWidget::setAllChecked_(bool checked)
{
  for (int index = 0; index < ui_->treeWidget->topLevelItemCount(); ++index)
    ui_->treeWidget->topLevelItem(index)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// Detect is left out on purpose of the loop's list, as it has to work while no group is listed.
void AutomaticMergeWidget::updateEnable_()
{
  const bool listed = !mergeList_.empty();
  for (QPushButton* button : {ui_->acceptPushButton, ui_->cancelPushButton, ui_->checkAllButton, ui_->uncheckAllButton})
    button->setEnabled(listed);
}

void AutomaticMergeWidget::clearMergeList_()
{
  mergeList_.clear();
}

}
