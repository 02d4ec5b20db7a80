/*
 * Fills gaps in one platform's track with points of other platforms. The first row of the ordered
 * list is the primary: detection copies its time slice into a temporary track, has the gaps worked
 * out into dropouts_ and shows each as a row to tick. Preview and merge both take the ticked rows,
 * matched to dropouts_ by index, the first into a platform that is removed again, the second into
 * a lasting one. Changing the list, the gap length or a colour sets dirty_, which removes the
 * preview and blocks both until detection runs again. The preview's bookkeeping ends in
 * listenToEvents, when the host reports the removal.
 */
#include "plugins/scenarioeditor/scenariotools/ManualMergeWidget.h"

#include <algorithm>
#include <cmath>
#include <QFrame>
#include <QVBoxLayout>
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANEView.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/scenariotools/TimeSliceDialog.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_ManualMergeWidget.h"
#include "utils/time/TimeString.h"

namespace QtSep
{

namespace
{

/// The preference rules that draw the preview track; each is limited to the preview by its name.
const char* const rules[] = {"ruleName=TracksDrawMode ruleValue=\"bridge\"", "ruleName=TracksLength ruleValue=\"-1\"",
  "ruleName=TracksWidth ruleValue=\"3\"", ""};

/// One colour per row of the ordered list (0xAABBGGRR); rows past the end use the last one.
const std::vector<uint32_t> DEFAULT_DROPOUT_COLORS{0xff00ff00, 0xff0000ff, 0xffff0000, 0xffffffff, 0xff00ffff,
  0xffff00ff, 0xff8500ff, 0xffffff00, 0xff000000, 0xff105050, 0xff0080ff, 0xff808080};

constexpr double SECONDS_PER_DAY = 86400.0;

// Columns of the drop-out tree. The start and name columns also hold raw values under
// Qt::UserRole, the gap start in seconds and the source id, which setScenarioTimeAndView_ reads
// back on a double click.
enum DropoutColumn
{
  USE_COLUMN = 0,
  START_COLUMN = 1,
  DURATION_COLUMN = 2,
  NAME_COLUMN = 3,
  ORIGINAL_ID_COLUMN = 4,
  POINTS_COLUMN = 5
};

kelCore::TimeFormat formatSetting(const char* key, int defaultValue)
{
  return static_cast<kelCore::TimeFormat>(PURegistry::loadReg(defaultValue, key));
}

}

ManualMergeWidget::ManualMergeWidget(kelQt::EntityTreeComposite& composite, QWidget* parent)
  : ManualMergeTab(parent), composite_(composite), ui_(std::make_unique<Ui_ManualMergeWidget>()),
    dropoutColors_(DEFAULT_DROPOUT_COLORS)
{
  auto* frame = new QFrame(this);
  ui_->setupUi(frame);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);

  connect(ui_->dropoutColorWidget, &kelQt::ColorWidget::colorChanged, this, &ManualMergeWidget::setDropoutColor_);
  connect(ui_->orderedTreeWidget, &QTreeWidget::itemSelectionChanged, this,
    &ManualMergeWidget::updateDropoutColorWidget_);
  connect(ui_->addToolButton, &QToolButton::clicked, this, &ManualMergeWidget::addSelectedPlatforms);
  connect(ui_->removeToolButton, &QToolButton::clicked, this, &ManualMergeWidget::removePlatform_);
  connect(ui_->upToolButton, &QToolButton::clicked, this, &ManualMergeWidget::raisePlatform_);
  connect(ui_->downToolButton, &QToolButton::clicked, this, &ManualMergeWidget::lowerPlatform_);
  connect(ui_->selectTimePushButton, &QPushButton::clicked, this, &ManualMergeWidget::showTimeEditor_);
  connect(ui_->detectPushButton, &QPushButton::clicked, this, &ManualMergeWidget::detectDropouts_);
  connect(ui_->clearPushButton, &QPushButton::clicked, this, &ManualMergeWidget::clearAll);
  connect(ui_->previewPushButton, &QPushButton::clicked, this, &ManualMergeWidget::previewDropouts_);
  connect(ui_->mergePushButton, &QPushButton::clicked, this, &ManualMergeWidget::mergeDropouts_);
  // Detected rows hold for the gap length they were found with, so a new length makes them out of
  // date.
  connect(ui_->gapSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &ManualMergeWidget::setDirty_);
  connect(ui_->includeNoOriginalIdCheckBox, &QCheckBox::clicked, this, &ManualMergeWidget::setDirty_);
  connect(ui_->dropoutTreeWidget, &QTreeWidget::itemDoubleClicked, this, &ManualMergeWidget::setScenarioTimeAndView_);
  // The Add button depends on the selection in the entity list outside this widget, so that list
  // has to trigger the refresh too.
  connect(&composite_, &kelQt::EntityTreeComposite::itemsSelected, this, &ManualMergeWidget::updateEnables_);
  connect(ui_->orderedTreeWidget, &QTreeWidget::currentItemChanged, this, &ManualMergeWidget::updateEnables_);

  const auto tip = [](QWidget* widget, const QString& title, const QString& description) {
    widget->setToolTip(kelQt::formatTooltip(title, description));
  };
  tip(ui_->addToolButton, tr("Add"), tr("Add the selected platform in the Entity List to the Ordered Priority Merge List."));
  tip(ui_->removeToolButton, tr("Remove"),
    tr("Remove the selected platforms in the Ordered Priority Merge List from the list."));
  tip(ui_->upToolButton, tr("Move Up"), tr("Move up by one the selected platforms in the Ordered Priority Merge List."));
  tip(ui_->downToolButton, tr("Move Down"),
    tr("Move down by one the selected platforms in the Ordered Priority Merge List."));
  tip(ui_->startTimeLabel, tr("Start Time"), tr("The start time to begin looking for possible merge data."));
  tip(ui_->endTimeLabel, tr("End Time"), tr("The end time to stop looking for possible merge data."));
  tip(ui_->durationLabel, tr("Duration"), tr("The delta between the Start Time and the End Time."));
  tip(ui_->dropoutColorWidget, tr("Dropout Color"), tr("Used to color code the preview display."));
  tip(ui_->selectTimePushButton, tr("Select Time Slice"),
    tr("Display a dialog to modify the Start Time and/or the End Time."));
  tip(ui_->gapSpinBox, tr("Dropout Gap"), tr("Defines the time span of missing TSPI data to trigger fill-in."));
  tip(ui_->detectPushButton, tr("Detect"),
    tr("Detect gaps as least as long as the Dropout Gap value between the Start Time and End Time."));
  tip(ui_->includeNoOriginalIdCheckBox, tr("No Original ID"),
    tr("Detect gaps in platforms without an defined Original ID."));
  tip(ui_->clearPushButton, tr("Clear"), tr("Discard any changes."));
  tip(ui_->previewPushButton, tr("Preview"), tr("Create a temporary platform based on the drop list above."));
  tip(ui_->mergePushButton, tr("Merge"), tr("Create a new permanent platform based on the drop list above."));
  updateEnables_();
}

ManualMergeWidget::~ManualMergeWidget()
{
  // The preview is an entity of the host's scenario and not a child of this widget, so destroying
  // the widget would not take it along.
  removePreview_();
}

// Leaving the tab drops the preview. Coming back does not rebuild it, but the detected rows and
// their ticks are kept.
void ManualMergeWidget::setTabActive(bool active)
{
  if (!active)
    removePreview_();
}

void ManualMergeWidget::listenToEvents(PIApplicationEvents_t event, void* data)
{
  // The listed platforms and the preview went with the scenario, and the host is asked nothing more of them; the
  // preview's rules, which the host's preferences keep, would draw a platform of the preview's name in the next one.
  if (event == PI_APPEVENT_CLOSEFILE)
  {
    // Must be zeroed before clearAll, which calls removePreview_: with an id still set, that would
    // ask the host to remove an entity of the closed scenario.
    previewId_ = 0;
    ui_->previewPushButton->setChecked(false);
    removeRules_();
    clearAll();
    return;
  }
  if (event != PI_APPEVENT_REMOVEOBJECT || data == nullptr)
    return;
  const uint64_t removed = *static_cast<const uint64_t*>(data);
  for (int row = 0; row < ui_->orderedTreeWidget->topLevelItemCount(); ++row)
  {
    if (ui_->orderedTreeWidget->topLevelItem(row)->data(0, Qt::UserRole).toULongLong() == removed)
    {
      delete ui_->orderedTreeWidget->takeTopLevelItem(row);
      setDirty_();
      // One match is enough, since addSelectedPlatforms never lists an id twice.
      break;
    }
  }
  // Reached whether this widget or something else removed the preview, so the cleanup lives here
  // and not with the callers of removePreview_.
  if (removed == previewId_)
    previewRemovalCleanup_();
}

int ManualMergeWidget::handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&)
{
  return 0;
}

void ManualMergeWidget::applyUnitsChange()
{
  // The labels read their formats from the registry at each update, so writing them again is
  // enough. The drop-out rows use fixed formats and do not depend on the settings.
  updateTimeLabels_();
}

bool ManualMergeWidget::dirty() const
{
  // Answers from the detected rows and not from dirty_, which has another meaning: that detection
  // has to run again. Rows stay listed, and count here, even after dirty_ is set.
  return ui_->dropoutTreeWidget->topLevelItemCount() > 0;
}

void ManualMergeWidget::addSelectedPlatforms()
{
  for (const uint64_t id : composite_.selectedItems())
  {
    // Compared with the list as it grows, so an id that is already listed, or that comes twice in
    // the selection, is added once.
    if (isDuplicateId_(id))
      continue;
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(id, &header);
    auto* item = new QTreeWidgetItem(ui_->orderedTreeWidget,
      {QString::fromStdString(header.callsign), QString::number(header.originalID),
        QString::number(DOVeri::getNumberDataPoints(id))});
    // The id stored here is the row's link to its platform: platformIds_ and the removal event
    // read it, never the shown text.
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(id));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  setDirty_();
}

void ManualMergeWidget::clearAll()
{
  dropouts_.clear();
  primaryId_ = 0;
  ui_->orderedTreeWidget->clear();
  ui_->dropoutTreeWidget->clear();
  removePreview_();
  // Detect needs dirty_ as well as two listed platforms, so an emptied widget has to count as
  // dirty or the button would stay off for the next list.
  dirty_ = true;
  updateEnables_();
}

void ManualMergeWidget::removePlatform_()
{
  QTreeWidgetItem* current = ui_->orderedTreeWidget->currentItem();
  if (current == nullptr)
    return;
  // Deleting a tree item also takes it out of its tree.
  delete current;
  setDirty_();
}

void ManualMergeWidget::raisePlatform_()
{
  moveCurrentPlatform_(-1);
}

void ManualMergeWidget::lowerPlatform_()
{
  moveCurrentPlatform_(1);
}

// Swaps the current platform with its neighbour, which changes its priority; moving to or from row
// 0 changes the primary. Colours belong to rows and not to platforms, so the moved platform takes
// the colour of its new row.
void ManualMergeWidget::moveCurrentPlatform_(int step)
{
  QTreeWidget* list = ui_->orderedTreeWidget;
  const int row = list->indexOfTopLevelItem(list->currentItem());
  // With no current item the row is -1. In a list of three, moving row 2 down gives 3 and moving
  // row 0 up gives -1, and both leave the list alone.
  if (row < 0 || row + step < 0 || row + step >= list->topLevelItemCount())
    return;
  QTreeWidgetItem* item = list->takeTopLevelItem(row);
  list->insertTopLevelItem(row + step, item);
  // Taking the item out lets the tree make another row current, so the moved one is made current
  // and selected again; repeated clicks then keep moving the same platform.
  list->clearSelection();
  list->setCurrentItem(item);
  item->setSelected(true);
  setDirty_();
}

void ManualMergeWidget::showTimeEditor_()
{
  TimeSliceDialog dialog(DOVeri::getReferenceYear(), this);
  dialog.setScenarioTimeRange(DOVeri::clockGetBegin(), DOVeri::clockGetEnd());
  dialog.setTimeSliceRange(sliceStart_, sliceEnd_);
  dialog.setTimeFormat(formatSetting(TIME_FORMAT_KEY, TIME_FORMAT_DEFAULT),
    PURegistry::loadReg(TIME_PRECISION_DEFAULT, TIME_PRECISION_KEY));
  dialog.setDurationFormat(formatSetting(DURATION_FORMAT_KEY, DURATION_FORMAT_DEFAULT),
    PURegistry::loadReg(DURATION_PRECISION_DEFAULT, DURATION_PRECISION_KEY));
  if (dialog.exec() != QDialog::Accepted)
    return;
  dialog.getTimeSliceRange(sliceStart_, sliceEnd_);
  updateTimeLabels_();
}

// Works on a temporary copy of the primary's slice: FillTrack creates it, CalculateBackFillTrack
// compares it with the listed platforms and writes its findings to dropouts_, and the copy is
// removed at the end. The old preview and rows go first, because they belong to the previous
// result.
void ManualMergeWidget::detectDropouts_()
{
  removePreview_();
  dropouts_.clear();
  ui_->dropoutTreeWidget->clear();
  const std::vector<uint64_t> ids = platformIds_();
  if (ids.empty())
  {
    updateEnables_();
    return;
  }
  const double gap = static_cast<double>(ui_->gapSpinBox->value());
  DOVeri::UniqueID_t fillTrack = 0;
  if (CommonMerge::FillTrack(&fillTrack, ids.front(), sliceStart_, sliceEnd_, dropoutColors_.front(), false))
  {
    CommonMerge::CalculateBackFillTrack(fillTrack, {ids.begin(), ids.end()}, sliceStart_, sliceEnd_, gap, &dropouts_,
      false, dropoutColors_);
    const int year = DOVeri::getReferenceYear();
    const auto timeText = [year](double seconds, kelCore::TimeFormat format) {
      return QString::fromStdString(UTILS::getTimeString(year, seconds, format, 2, false, false, UTILS::NUMERIC_BASE_DECIMAL));
    };
    // Row n of the tree must stay entry n of dropouts_: used_ and the loops of preview and merge
    // pair them by index, so neither may be sorted or shortened alone.
    for (const DropOut& dropout : dropouts_)
    {
      auto* item = new QTreeWidgetItem(ui_->dropoutTreeWidget);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
      // Shows the time of day only: a gap starting at 90000 s leaves 3600 s, one hour into the
      // day. The full value is kept under Qt::UserRole, because the clock needs it.
      item->setText(START_COLUMN, timeText(std::fmod(dropout.gapStart, SECONDS_PER_DAY), kelCore::TIMEFORMAT_HOURS));
      item->setText(DURATION_COLUMN, timeText(dropout.gapDuration, kelCore::TIMEFORMAT_MINUTES));
      item->setData(START_COLUMN, Qt::UserRole, dropout.gapStart);
      item->setData(NAME_COLUMN, Qt::UserRole, QVariant::fromValue<qulonglong>(dropout.sourceId));
      // A run whose source has no original id is named and ticked only if the check box allows it.
      // Otherwise the row shows just the gap's start and length and starts unticked.
      const bool listed = dropout.originalId != 0 || ui_->includeNoOriginalIdCheckBox->isChecked();
      if (listed)
      {
        item->setText(NAME_COLUMN, QString::fromStdString(dropout.name));
        item->setText(ORIGINAL_ID_COLUMN, QString::number(dropout.originalId));
        item->setText(POINTS_COLUMN, QString::number(dropout.numPoints));
      }
      item->setCheckState(USE_COLUMN, listed ? Qt::Checked : Qt::Unchecked);
    }
  }
  // Tests the id and not FillTrack's result, so a track whose id was set goes even if the call
  // returned false. The removal event for it matches neither a listed platform nor the preview, so
  // it leaves the new rows alone.
  if (fillTrack != 0)
    DOVeri::removeEntity(fillTrack, false);
  for (int column = 0; column < ui_->dropoutTreeWidget->columnCount(); ++column)
    ui_->dropoutTreeWidget->resizeColumnToContents(column);
  // Also runs when no gap was found: Detect then goes off until something sets dirty_ again, and
  // preview and merge stay off for want of rows.
  clearDirty_();
}

void ManualMergeWidget::previewDropouts_()
{
  // Decides by previewId_ and not by the button's checked state, so a click removes a preview that
  // exists and builds one otherwise.
  if (previewId_ != 0)
    removePreview_();
  else
    preview_();
}

// Tells whether a row takes part in preview and merge. The tick alone is not enough: a row can be
// ticked and still have source id 0, and then there is no platform to copy points from.
bool ManualMergeWidget::used_(size_t row) const
{
  const QTreeWidgetItem* item = ui_->dropoutTreeWidget->topLevelItem(static_cast<int>(row));
  return item != nullptr && item->checkState(USE_COLUMN) == Qt::Checked && dropouts_[row].sourceId != 0;
}

// Builds the preview in two steps: a copy of the primary's slice, then the points of each used row
// written into it from that row's source, between the start and end of the run. Its colour shows
// which listed platform the points came from.
void ManualMergeWidget::preview_()
{
  const std::vector<uint64_t> ids = platformIds_();
  if (ids.empty())
    return;
  DOVeri::UniqueID_t preview = 0;
  if (!CommonMerge::FillTrack(&preview, ids.front(), sliceStart_, sliceEnd_, dropoutColors_.front(), false))
    return;
  previewId_ = preview;
  for (size_t row = 0; row < dropouts_.size(); ++row)
  {
    if (!used_(row))
      continue;
    const DropOut& dropout = dropouts_[row];
    // The colour index can pass the end of the table; with 12 colours, index 14 uses entry 11.
    CommonMerge::BackFillSegment(previewId_, dropout.sourceId, dropout.startTime, dropout.endTime, true,
      dropoutColors_[std::min<size_t>(dropout.colorIndex, dropoutColors_.size() - 1)]);
  }
  PIORVANE::setPrefDrawFlag(ids.front(), false, true);
  addRules_(previewId_);
}

void ManualMergeWidget::escapeForRegex(std::string& text)
{
  // The star too: left bare it repeats the character before it, so the preview's own name would not match.
  static const std::string ESCAPE_THESE_TOKENS = "\\+?|{[()^$.#*";
  // The backslash has to be the first token: handled later, it would double the backslashes put in
  // front of the other characters.
  for (const char token : ESCAPE_THESE_TOKENS)
  {
    // After the insertion the token sits at at + 1, so the search goes on at at + 2; from at + 1
    // it would find the same token for ever. A name such as F-16 (A) becomes F-16 \(A\).
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 2))
      text.insert(at, 1, '\\');
  }
  // A quote in the name would end the rule's quoted pattern and let the rest of the name pass for rule
  // fields: it is written by its code, grouped so that no character after it reads as a further digit.
  static const std::string QUOTE_BY_CODE = "(?:\\x22)";
  // Has to follow the escaping above, which would otherwise break up the code's own backslash,
  // brackets and question mark. A"1 becomes A(?:\x22)1.
  for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + QUOTE_BY_CODE.size()))
    text.replace(at, 1, QUOTE_BY_CODE);
}

void ManualMergeWidget::addRules_(uint64_t previewId)
{
  DOVeri::PIPlatformHeader header;
  if (DOVeri::getHeader(previewId, &header) != 0)
    return;
  std::string name = header.callsign;
  escapeForRegex(name);
  // The empty string at the end of the table stops the loop, so a new rule has to go before it.
  for (const char* const* rule = rules; **rule != '\0'; ++rule)
  {
    // The anchors make the pattern match the whole name: a preview called F-16 gives ^F-16$, which
    // leaves a platform F-16B as it is drawn.
    const std::string text =
      std::string(*rule) + " nameExpression=\"^" + name + "$\" categoryFilters=\" \"";
    PIORVANE::PIPrefRuleID_t id = 0;
    // Keeps only the ids of rules the host accepted, so removeRules_ hands back no id that was
    // never given out.
    if (PIORVANE::addPrefRule(text, &id, 2) == 0)
      ruleIds_.push_back(id);
  }
}

// Drops each id as its rule is removed, so a further call finds an empty list and does nothing.
void ManualMergeWidget::removeRules_()
{
  while (!ruleIds_.empty())
  {
    PIORVANE::removePrefRule(ruleIds_.back());
    ruleIds_.pop_back();
  }
}

// Only asks for the removal. previewId_ stays set until the host's removal event reaches
// listenToEvents, which runs previewRemovalCleanup_; code after this call must not take the id for
// cleared before that.
void ManualMergeWidget::removePreview_()
{
  if (previewId_ != 0)
    DOVeri::removeEntity(previewId_, false);
}

void ManualMergeWidget::previewRemovalCleanup_()
{
  // The preview can go without a click on the button, so its state is set here. setChecked emits
  // no clicked signal, so previewDropouts_ is not started by it.
  ui_->previewPushButton->setChecked(false);
  previewId_ = 0;
  removeRules_();
  const std::vector<uint64_t> ids = platformIds_();
  if (!ids.empty())
    PIORVANE::setPrefDrawFlag(ids.front(), true, true);
}

// Creates the lasting platform: first the primary's points over the slice, then those of each used
// row in list order. Detection's temporary track and the preview take no part; the points come
// from the listed platforms themselves.
void ManualMergeWidget::mergeDropouts_()
{
  removePreview_();
  const std::vector<uint64_t> ids = platformIds_();
  if (ids.empty())
    return;
  const uint64_t primary = ids.front();
  const uint64_t merged =
    CommonMerge::CreateEmptyPlatform(primary, CommonMerge::GetPlatformCallSign(primary) + CommonMerge::MergeSuffix);
  if (merged == 0)
    return;
  PlatformMerge merge;
  merge.mergePlatform(merged, primary, sliceStart_, sliceEnd_);
  if (dropouts_.empty() || dropouts_.front().startTime > sliceStart_)
    CommonMerge::MergePlatformSourceCategoryData(merged, primary, sliceStart_);
  for (size_t row = 0; row < dropouts_.size(); ++row)
  {
    if (!used_(row))
      continue;
    const DropOut& dropout = dropouts_[row];
    merge.mergePlatform(merged, dropout.sourceId, dropout.startTime, dropout.endTime);
    CommonMerge::MergePlatformSourceCategoryData(merged, dropout.sourceId, dropout.startTime);
    const double gapEnd = dropout.gapStart + dropout.gapDuration;
    // Past the gap the primary's category data applies again, unless the slice is over: a gap at
    // 100 s lasting 30 s ends at 130 s, and with a slice end of 130 s nothing is left to switch
    // back for.
    if (gapEnd < sliceEnd_)
      CommonMerge::MergePlatformSourceCategoryData(merged, primary, gapEnd);
  }
  // Comes last, because the loop above reads dropouts_ and the ticks in the tree, and both are
  // emptied here.
  clearAll();
}

void ManualMergeWidget::setDropoutColor_(const QColor& color)
{
  const int row = ui_->orderedTreeWidget->indexOfTopLevelItem(ui_->orderedTreeWidget->currentItem());
  if (row < 0)
    return;
  // Rows past the table share its last entry, so a colour picked for one of them changes all of
  // them.
  const size_t index = std::min<size_t>(static_cast<size_t>(row), dropoutColors_.size() - 1);
  // Packs the colour as alpha, blue, green, red from the high byte down: opaque red 255, green
  // 128, blue 0 becomes 0xff0080ff.
  dropoutColors_[index] = (static_cast<uint32_t>(color.alpha()) << 24) | (static_cast<uint32_t>(color.blue()) << 16) |
                          (static_cast<uint32_t>(color.green()) << 8) | static_cast<uint32_t>(color.red());
  // Detection and preview were given the old colours, so their results no longer fit.
  setDirty_();
}

void ManualMergeWidget::updateDropoutColorWidget_()
{
  const int row = ui_->orderedTreeWidget->indexOfTopLevelItem(ui_->orderedTreeWidget->currentItem());
  if (row < 0)
    return;
  const uint32_t packed = dropoutColors_[std::min<size_t>(static_cast<size_t>(row), dropoutColors_.size() - 1)];
  // The reverse of the packing in setDropoutColor_, red in the lowest byte: 0xff8500ff gives red
  // 255, green 0, blue 133, alpha 255.
  ui_->dropoutColorWidget->setColor(
    QColor(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff, (packed >> 24) & 0xff));
}

void ManualMergeWidget::setScenarioTimeAndView_(QTreeWidgetItem* item, int column)
{
  if (item == nullptr)
    return;
  const double gapStart = item->data(START_COLUMN, Qt::UserRole).toDouble();
  // The clock moves only if the gap starts within the scenario's data times; the camera step below
  // does not depend on this.
  if (gapStart >= DOVeri::getEarliestTime(0) && gapStart <= DOVeri::getLatestTime(0))
    DOVeri::clockSetTime(gapStart, 0.0);
  const uint64_t source = item->data(NAME_COLUMN, Qt::UserRole).toULongLong();
  // Only a double click in the name column moves the camera, and only for a row with a source to
  // follow.
  if (column == NAME_COLUMN && source != 0)
    PIORVANE::tetherCamera(PIORVANE::getCurrentViewport(), source);
}

void ManualMergeWidget::updateEnables_()
{
  QTreeWidget* list = ui_->orderedTreeWidget;
  const int rows = list->topLevelItemCount();
  const int current = list->indexOfTopLevelItem(list->currentItem());
  // Rows from before a change stay visible but disabled, since they may no longer fit the list.
  const bool detected = ui_->dropoutTreeWidget->topLevelItemCount() > 0 && !dirty_;
  ui_->addToolButton->setEnabled(atLeastOneUnique_());
  ui_->removeToolButton->setEnabled(current >= 0);
  ui_->dropoutColorWidget->setEnabled(current >= 0);
  ui_->upToolButton->setEnabled(current > 0);
  ui_->downToolButton->setEnabled(current >= 0 && current < rows - 1);
  // Needs a primary and at least one more platform to fill its gaps from.
  ui_->detectPushButton->setEnabled(dirty_ && rows > 1);
  ui_->previewPushButton->setEnabled(detected);
  ui_->mergePushButton->setEnabled(detected);
  ui_->dropoutTreeWidget->setEnabled(detected);
  ui_->selectTimePushButton->setEnabled(rows > 0);
  // The list may have got a new first row, and the slice and its labels follow that row.
  updateTimes_();
}

// Called after a change that makes the detected rows out of date. The preview was built from them
// and goes too; the rows themselves stay until the next detection or clearAll.
void ManualMergeWidget::setDirty_()
{
  dirty_ = true;
  removePreview_();
  updateEnables_();
}

void ManualMergeWidget::clearDirty_()
{
  dirty_ = false;
  updateEnables_();
}

bool ManualMergeWidget::isDuplicateId_(uint64_t id) const
{
  const std::vector<uint64_t> ids = platformIds_();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Add is offered only if the whole selection consists of platforms and at least one of them is
// new. With 7 and 9 selected and 7 already listed it is on, and addSelectedPlatforms then skips 7.
bool ManualMergeWidget::atLeastOneUnique_() const
{
  const QList<uint64_t> selected = composite_.selectedItems();
  if (selected.isEmpty())
    return false;
  if (std::any_of(selected.begin(), selected.end(),
        [](uint64_t id) { return getEntityType(id) != DOVeri::PI_OBJECT_PLATFORM; }))
    return false;
  return std::any_of(selected.begin(), selected.end(), [this](uint64_t id) { return !isDuplicateId_(id); });
}

// Reads the ids from the tree on each call, so there is no second list to keep in step. The order
// is the priority, and callers take the front as the primary after checking for an empty list.
std::vector<uint64_t> ManualMergeWidget::platformIds_() const
{
  std::vector<uint64_t> ids;
  for (int row = 0; row < ui_->orderedTreeWidget->topLevelItemCount(); ++row)
    ids.push_back(ui_->orderedTreeWidget->topLevelItem(row)->data(0, Qt::UserRole).toULongLong());
  return ids;
}

void ManualMergeWidget::updateTimes_()
{
  const std::vector<uint64_t> ids = platformIds_();
  // The slice goes back to the full scenario time only when another platform becomes primary;
  // adding or moving platforms below it keeps the slice that the user chose.
  if (!ids.empty() && ids.front() != primaryId_)
  {
    sliceStart_ = DOVeri::clockGetBegin();
    sliceEnd_ = DOVeri::clockGetEnd();
    primaryId_ = ids.front();
  }
  updateTimeLabels_();
}

void ManualMergeWidget::updateTimeLabels_()
{
  if (ui_->orderedTreeWidget->topLevelItemCount() == 0)
  {
    for (QLabel* label : {ui_->startTimeLabel, ui_->endTimeLabel, ui_->durationLabel})
      label->setText(tr("N/A"));
    return;
  }
  const kelCore::TimeFormatterRegistry formatters(false);
  const int year = DOVeri::getReferenceYear();
  const kelCore::TimeFormat timeFormat = formatSetting(TIME_FORMAT_KEY, TIME_FORMAT_DEFAULT);
  const auto timePrecision = static_cast<unsigned short>(PURegistry::loadReg(TIME_PRECISION_DEFAULT, TIME_PRECISION_KEY));
  const kelCore::TimeFormat durationFormat = formatSetting(DURATION_FORMAT_KEY, DURATION_FORMAT_DEFAULT);
  const auto durationPrecision =
    static_cast<unsigned short>(PURegistry::loadReg(DURATION_PRECISION_DEFAULT, DURATION_PRECISION_KEY));
  const auto text = [&](kelCore::TimeFormat format, double seconds, unsigned short precision) {
    return QString::fromStdString(formatters.toString(format, kelCore::TimeStamp(year, seconds), year, precision));
  };
  ui_->startTimeLabel->setText(text(timeFormat, sliceStart_, timePrecision));
  ui_->endTimeLabel->setText(text(timeFormat, sliceEnd_, timePrecision));
  // The length is formatted as a time stamp that many seconds into the reference year: a slice
  // from 600 s to 4200 s is passed on as 3600 s.
  ui_->durationLabel->setText(text(durationFormat, sliceEnd_ - sliceStart_, durationPrecision));
}

}
