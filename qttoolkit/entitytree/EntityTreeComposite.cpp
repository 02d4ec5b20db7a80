#include "qttoolkit/entitytree/EntityTreeComposite.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QToolButton>
#include <QVBoxLayout>
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"
#include "qttoolkit/entitytree/DndTreeView.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/EntityNameFilter.h"
#include "qttoolkit/entitytree/EntityTreeWidget.h"
#include "qttoolkit/entitytree/FilterConfiguration.h"
#include "qttoolkit/entitytree/FilterDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/entitytree/InputDialogApi.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/settings/Settings.h"
#include "ui_EntityTreeComposite.h"

namespace kelQt {

namespace {

/// Icons of the load actions of the four filter configuration buttons, by button index.
const char* const LOAD_ICONS[] = {
  ":kelQt/images/Data Blue Filter.png",
  ":kelQt/images/Data Green Filter.png",
  ":kelQt/images/Data Purple Filter.png",
  ":kelQt/images/Data Red Filter.png",
};

/// Qt's own input dialog.
class QtInputDialog : public InputDialogApi
{
public:
  QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
    const QString& text, bool* ok, Qt::WindowFlags flags) override
  {
    return QInputDialog::getText(parent, title, label, mode, text, ok, flags);
  }
};

/// The value a button's key holds, as a configuration; empty when it holds something else.
EntityTreeComposite::FilterConfiguration toConfiguration(const QVariant& value)
{
  const int type = qMetaTypeId<EntityTreeComposite::FilterConfiguration>();
  if (value.userType() == type)
    return value.value<EntityTreeComposite::FilterConfiguration>();
  QVariant converted = value;
  if (converted.convert(type))
    return converted.value<EntityTreeComposite::FilterConfiguration>();
  return EntityTreeComposite::FilterConfiguration();
}

/// Whether two settings names name the same key. Settings report names from the
/// root without the leading "/" that marks a root path, so it is not compared.
bool sameKey(const QString& first, const QString& second)
{
  const auto withoutRootMark = [](const QString& name) { return name.startsWith('/') ? name.mid(1) : name; };
  return withoutRootMark(first) == withoutRootMark(second);
}

}

/// The actions and the configuration of one filter configuration button.
class EntityTreeComposite::ButtonActions
{
public:
  /// Sets the load action's text and tool tip for the description (empty: the button holds nothing).
  void setLoadTextAndTooltips_(const QString& description);

  /// The settings key of the button.
  QString key() const
  {
    return SETTING_NAME_FILTER + button->objectName();
  }

  QAction* loadAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* clearAction = nullptr;
  QToolButton* button = nullptr;
  FilterConfiguration configuration;
};

void EntityTreeComposite::ButtonActions::setLoadTextAndTooltips_(const QString& description)
{
  if (description.isEmpty())
  {
    loadAction->setText(EntityTreeComposite::tr("Load"));
    loadAction->setToolTip(
      formatTooltip(EntityTreeComposite::tr("Load"), EntityTreeComposite::tr("Loads the saved filter configuration.")));
    return;
  }
  loadAction->setText(EntityTreeComposite::tr("Load %1").arg(description));
  loadAction->setToolTip(formatTooltip(EntityTreeComposite::tr("Load"),
    EntityTreeComposite::tr("Loads the saved filter configuration: %1").arg(description)));
}

/// Shows on the matching button a configuration written by another composite.
class EntityTreeComposite::Observer : public Settings::Observer
{
public:
  explicit Observer(EntityTreeComposite* composite)
    : composite_(composite)
  {
  }

  void onSettingChange(const QString& name, const QVariant& value) override
  {
    for (const auto& buttonActions : composite_->buttonActions_)
    {
      if (sameKey(buttonActions->key(), name))
      {
        composite_->showConfiguration_(*buttonActions, toConfiguration(value));
        return;
      }
    }
  }

private:
  EntityTreeComposite* composite_;
};

EntityTreeComposite::EntityTreeComposite(QWidget* parent)
  : QWidget(parent),
    ui_(std::make_unique<Ui_EntityTreeComposite>()),
    model_(nullptr),
    nameFilter_(nullptr),
    filterDialog_(nullptr),
    copyAction_(nullptr),
    centerAction_(nullptr),
    treeViewAction_(nullptr),
    collapseAllAction_(nullptr),
    expandAllAction_(nullptr),
    useCenterAction_(false),
    treeViewActionUsable_(true),
    useEntityIcons_(true),
    useEntityIconsSet_(false),
    showCenterInMenu_(true),
    showTreeOptionsInMenu_(true),
    inputDialog_(std::make_shared<QtInputDialog>())
{
  ResourceInitializer::initialize();
  ui_->setupUi(this);
  ui_->filterButton->hide();

  treeWidget_ = std::make_unique<EntityTreeWidget>(ui_->treeView);
  connect(treeWidget_.get(), &EntityTreeWidget::itemsSelected, this, &EntityTreeComposite::onItemsChanged_);
  connect(treeWidget_.get(), &EntityTreeWidget::itemsSelected, this, &EntityTreeComposite::itemsSelected);
  connect(treeWidget_.get(), &EntityTreeWidget::itemDoubleClicked, this, &EntityTreeComposite::itemDoubleClicked);
  connect(treeWidget_.get(), &EntityTreeWidget::filterSettingsChanged, this, &EntityTreeComposite::filterSettingsChanged);

  nameFilter_ = new EntityNameFilter(nullptr);
  nameFilter_->bindToWidget(ui_->lineEdit);
  addEntityFilter(nameFilter_);

  ui_->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui_->treeView, &QWidget::customContextMenuRequested, this, &EntityTreeComposite::makeAndDisplayMenu_);

  copyAction_ = new QAction(tr("&Copy"), ui_->treeView);
  copyAction_->setIcon(QIcon(":kelQt/images/Copy.png"));
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WidgetShortcut);
  copyAction_->setEnabled(false);
  connect(copyAction_, &QAction::triggered, this, &EntityTreeComposite::copySelection_);

  centerAction_ = new QAction(tr("Center On Selection"), ui_->treeView);
  centerAction_->setIcon(QIcon(":kelQt/images/Find.png"));
  centerAction_->setEnabled(false);
  connect(centerAction_, &QAction::triggered, this, &EntityTreeComposite::centerOnSelection_);

  treeViewAction_ = new QAction("Tree View", ui_->treeView);
  treeViewAction_->setIcon(QIcon(":kelQt/images/Tree View.png"));
  treeViewAction_->setCheckable(true);
  treeViewAction_->setChecked(treeWidget_->isTreeView());
  treeViewAction_->setToolTip(formatTooltip(tr("Toggle Tree View"),
    tr("Toggles the display of entity types between a tree and a list view.")));
  treeViewAction_->setEnabled(false);
  connect(treeViewAction_, &QAction::triggered, this, &EntityTreeComposite::setTreeView_);

  collapseAllAction_ = ui_->actionCollapse_All;
  expandAllAction_ = ui_->actionExpand_All;
  connect(expandAllAction_, &QAction::triggered, ui_->treeView, &QTreeView::expandAll);
  connect(collapseAllAction_, &QAction::triggered, ui_->treeView, &QTreeView::collapseAll);
  collapseAllAction_->setEnabled(false);
  expandAllAction_->setEnabled(false);

  connect(ui_->filterButton, &QToolButton::clicked, this, &EntityTreeComposite::showFilters_);
  connect(
    treeWidget_.get(), &EntityTreeWidget::numFilteredItemsChanged, this, &EntityTreeComposite::setNumFilteredItemsLabel_);

  ui_->filterButton->setToolTip(formatTooltip(tr("Entity Filter"),
    tr("Opens the Entity Filter dialog.<p>Used for filtering the display of entities shown in the Entity List.")));
  ui_->label->setToolTip(formatTooltip(tr("Name Filter"),
    tr("Performs filtering based on entity names.<p>Right click in the text field to modify filtering options.")));

  ui_->filterConfigWidget->hide();
}

EntityTreeComposite::~EntityTreeComposite()
{
  if (settings_)
  {
    for (const auto& buttonActions : buttonActions_)
      settings_->removeObserver(buttonActions->key(), observer_);
  }
  closeFilters_();
  buttonActions_.clear();
  ui_.reset();
  // Before the view, its parent, and while this composite still hears its signals.
  treeWidget_.reset();
}

void EntityTreeComposite::setModel(AbstractEntityTreeModel* model)
{
  if (!model)
    return;
  model_ = model;
  if (useEntityIconsSet_)
    model_->setUseEntityIcons(useEntityIcons_);
  nameFilter_->setModel(model_);
  treeWidget_->setModel(model_);
  if (treeViewActionUsable_ && model_->rowCount() > 0)
    treeViewAction_->setEnabled(true);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &EntityTreeComposite::rowsInserted_);
}

void EntityTreeComposite::initializeSettings(std::shared_ptr<Settings> settings)
{
  EntityTreeWidget::initializeSettings(std::move(settings));
}

void EntityTreeComposite::setSettings(std::shared_ptr<Settings> settings)
{
  treeWidget_->setSettings(settings);
  {
    const QSignalBlocker blocker(treeViewAction_);
    setTreeView_(treeWidget_->isTreeView());
  }
  settings_ = std::move(settings);
  if (settings_)
    initializeFilterButtons_();
}

void EntityTreeComposite::addEntityFilter(EntityFilter* filter)
{
  treeWidget_->addEntityFilter(filter);
  if (!ui_->filterButton->isHidden())
    return;
  // The widgets only tell whether any filter has one; the dialog makes its own.
  const QList<QWidget*> widgets = treeWidget_->filterWidgets(this);
  if (!widgets.isEmpty())
    ui_->filterButton->show();
  qDeleteAll(widgets);
}

void EntityTreeComposite::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  treeWidget_->getFilterSettings(settings);
}

void EntityTreeComposite::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  const QSignalBlocker blocker(this);
  treeWidget_->setFilterSettings(settings);
}

int EntityTreeComposite::setSelected(uint64_t id)
{
  return treeWidget_->setSelected(id);
}

int EntityTreeComposite::setSelected(const QList<uint64_t>& ids)
{
  return treeWidget_->setSelected(ids);
}

void EntityTreeComposite::clearSelection()
{
  treeWidget_->clearSelection();
}

QList<uint64_t> EntityTreeComposite::selectedItems() const
{
  return treeWidget_->selectedItems();
}

QAbstractItemView::SelectionMode EntityTreeComposite::selectionMode() const
{
  return treeWidget_->selectionMode();
}

void EntityTreeComposite::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
  treeWidget_->setSelectionMode(mode);
}

QTreeView* EntityTreeComposite::view() const
{
  return ui_->treeView;
}

uint64_t EntityTreeComposite::alwaysShow() const
{
  return treeWidget_->alwaysShow();
}

void EntityTreeComposite::setAlwaysShow(uint64_t id)
{
  treeWidget_->setAlwaysShow(id);
}

void EntityTreeComposite::setTreeView(bool useTreeView)
{
  if (treeViewActionUsable_)
    setTreeView_(useTreeView);
}

bool EntityTreeComposite::useCenterAction() const
{
  return useCenterAction_;
}

void EntityTreeComposite::setUseCenterAction(bool useCenterAction, const QString& note)
{
  centerAction_->setText(note.isEmpty() ? tr("Center On Selection") : tr("Center On Selection (%1)").arg(note));
  if (useCenterAction == useCenterAction_)
    return;
  useCenterAction_ = useCenterAction;
  centerAction_->setEnabled(useCenterAction_ && !treeWidget_->selectedItems().isEmpty());
}

bool EntityTreeComposite::useEntityIcons() const
{
  return model_ ? model_->useEntityIcons() : useEntityIcons_;
}

void EntityTreeComposite::setUseEntityIcons(bool useIcons)
{
  useEntityIcons_ = useIcons;
  useEntityIconsSet_ = true;
  if (model_)
    model_->setUseEntityIcons(useIcons);
}

void EntityTreeComposite::addButton(QWidget* button)
{
  ui_->horizontalLayout_2->addWidget(button);
}

void EntityTreeComposite::setMargins(int left, int top, int right, int bottom)
{
  ui_->verticalLayout->setContentsMargins(left, top, right, bottom);
}

void EntityTreeComposite::addExternalAction(QAction* action)
{
  if (action && !action->isSeparator())
    externalActions_.append(action);
}

void EntityTreeComposite::removeExternalActions()
{
  externalActions_.clear();
}

void EntityTreeComposite::setInputDialogApi(std::shared_ptr<InputDialogApi> dialog)
{
  inputDialog_ = std::move(dialog);
}

void EntityTreeComposite::setExpandsOnDoubleClick(bool value)
{
  ui_->treeView->setExpandsOnDoubleClick(value);
}

bool EntityTreeComposite::expandsOnDoubleClick() const
{
  return ui_->treeView->expandsOnDoubleClick();
}

void EntityTreeComposite::scrollTo(uint64_t id, QAbstractItemView::ScrollHint hint)
{
  treeWidget_->scrollTo(id, hint);
}

void EntityTreeComposite::setTreeViewActionEnabled(bool value)
{
  treeViewActionUsable_ = value;
  if (!value)
    treeViewAction_->setEnabled(false);
}

void EntityTreeComposite::setShowCenterInMenu(bool show)
{
  showCenterInMenu_ = show;
}

void EntityTreeComposite::setShowTreeOptionsInMenu(bool show)
{
  showTreeOptionsInMenu_ = show;
}

void EntityTreeComposite::rowsInserted_(const QModelIndex&, int, int)
{
  if (treeViewActionUsable_)
    treeViewAction_->setEnabled(true);
  updateExpandCollapseEnables_();
}

void EntityTreeComposite::showFilters_()
{
  if (filterDialog_)
  {
    filterDialog_->show();
    return;
  }
  filterDialog_ = new FilterDialog(this);
  const QList<QWidget*> widgets = treeWidget_->filterWidgets(filterDialog_);
  filterDialog_->setMinimumWidth(200);
  filterDialog_->setWindowTitle(tr("Entity Filters"));
  filterDialog_->setWindowFlags(filterDialog_->windowFlags() & ~Qt::WindowContextHelpButtonHint);

  QVBoxLayout* layout = new QVBoxLayout(filterDialog_);
  layout->setContentsMargins(2, 2, 2, 2);
  for (QWidget* widget : widgets)
  {
    QGroupBox* groupBox = new QGroupBox(widget->windowTitle(), filterDialog_);
    QVBoxLayout* groupLayout = new QVBoxLayout(groupBox);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    groupLayout->addWidget(widget);
    layout->addWidget(groupBox);
  }
  connect(filterDialog_, &FilterDialog::closedGui, this, &EntityTreeComposite::closeFilters_);
  filterDialog_->show();
}

void EntityTreeComposite::closeFilters_()
{
  if (!filterDialog_)
    return;
  filterDialog_->hide();
  filterDialog_->deleteLater();
  filterDialog_ = nullptr;
}

void EntityTreeComposite::setNumFilteredItemsLabel_(int numFilteredItems, int numTotalItems)
{
  ui_->countLabel->setText(QString("%1 of %2 Filtered Entity Names").arg(numFilteredItems).arg(numTotalItems));
}

void EntityTreeComposite::onItemsChanged_(QList<uint64_t> ids)
{
  copyAction_->setEnabled(!ids.isEmpty());
  if (useCenterAction_)
    centerAction_->setEnabled(!ids.isEmpty());
}

void EntityTreeComposite::copySelection_()
{
  const QList<uint64_t> ids = treeWidget_->selectedItems();
  if (ids.isEmpty() || !model_)
    return;
  QString text;
  for (const uint64_t id : ids)
  {
    // An entity without a name adds nothing, not even a line break.
    const QString name = model_->data(model_->index(id), Qt::DisplayRole).toString();
    if (name.isEmpty())
      continue;
    if (!text.isEmpty())
      text += "\n";
    text += name;
  }
  QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void EntityTreeComposite::centerOnSelection_()
{
  const QList<uint64_t> ids = treeWidget_->selectedItems();
  if (ids.size() == 1)
    emit centerOnEntityRequested(ids.front());
  else if (ids.size() > 1)
    emit centerOnSelectionRequested(ids);
}

void EntityTreeComposite::setTreeView_(bool useTreeView)
{
  const bool treeView = treeWidget_->isTreeView();
  if (treeView == useTreeView && treeViewAction_->isChecked() == treeView)
    return;
  treeWidget_->toggleTreeView(useTreeView);
  treeViewAction_->setChecked(useTreeView);
  updateExpandCollapseEnables_();
  emit treeViewChanged(useTreeView);
}

void EntityTreeComposite::loadFilterConfig_(int index)
{
  if (index >= 0 && index < static_cast<int>(buttonActions_.size()))
    treeWidget_->setFilterSettings(buttonActions_[index]->configuration.configuration());
}

void EntityTreeComposite::saveFilterConfig_(int index)
{
  if (index < 0 || index >= static_cast<int>(buttonActions_.size()))
    return;
  ButtonActions& buttonActions = *buttonActions_[index];
  // A configuration is known by its description: an empty one is told, and asked for again until the user gives one
  // or cancels.
  bool accepted = false;
  QString description = buttonActions.configuration.description();
  QString label = tr("Enter a description to save with this filter configuration:");
  while (true)
  {
    description = inputDialog_->getText(this, tr("Save Filter Configuration"), label, QLineEdit::Normal, description,
      &accepted, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (!accepted)
      return;
    if (!description.isEmpty())
      break;
    label = tr("A filter configuration is saved with a description, and none was given.\n"
               "Enter a description to save with this filter configuration:");
  }
  QMap<QString, QVariant> settings;
  getFilterSettings(settings);
  showConfiguration_(buttonActions, FilterConfiguration(description, settings));
  storeConfiguration_(buttonActions);
}

void EntityTreeComposite::clearFilterConfig_(int index)
{
  if (index < 0 || index >= static_cast<int>(buttonActions_.size()))
    return;
  showConfiguration_(*buttonActions_[index], FilterConfiguration());
  storeConfiguration_(*buttonActions_[index]);
}

void EntityTreeComposite::makeAndDisplayMenu_(const QPoint& pos)
{
  QMenu menu(ui_->treeView);
  menu.addAction(copyAction_);
  if (showCenterInMenu_)
    menu.addAction(centerAction_);
  menu.addSeparator();
  if (!externalActions_.isEmpty())
  {
    menu.addActions(externalActions_);
    menu.addSeparator();
  }
  if (showTreeOptionsInMenu_)
  {
    menu.addAction(treeViewAction_);
    menu.addAction(collapseAllAction_);
    menu.addAction(expandAllAction_);
  }
  emit rightClickMenuRequested(&menu);
  menu.exec(ui_->treeView->viewport()->mapToGlobal(pos));
}

void EntityTreeComposite::initializeFilterButtons_()
{
  if (!observer_)
    observer_ = std::make_shared<Observer>(this);

  QSignalMapper* loadMapper = new QSignalMapper(this);
  QSignalMapper* saveMapper = new QSignalMapper(this);
  QSignalMapper* clearMapper = new QSignalMapper(this);
  connect(loadMapper, &QSignalMapper::mappedInt, this, &EntityTreeComposite::loadFilterConfig_);
  connect(saveMapper, &QSignalMapper::mappedInt, this, &EntityTreeComposite::saveFilterConfig_);
  connect(clearMapper, &QSignalMapper::mappedInt, this, &EntityTreeComposite::clearFilterConfig_);
  const auto mapAction = [](QSignalMapper* mapper, QAction* action, int index) {
    mapper->setMapping(action, index);
    connect(action, &QAction::triggered, mapper, qOverload<>(&QSignalMapper::map));
  };

  const Settings::MetaData metaData(Settings::VARIANT_MAP, QVariant::fromValue(FilterConfiguration()), QString(),
    Settings::PRIVATE);
  QToolButton* const buttons[] = {ui_->f1Button, ui_->f2Button, ui_->f3Button, ui_->f4Button};
  for (int index = 0; index < 4; ++index)
  {
    auto buttonActions = std::make_unique<ButtonActions>();
    QToolButton* button = buttons[index];
    buttonActions->button = button;
    buttonActions->loadAction = new QAction(QIcon(LOAD_ICONS[index]), tr("Load"), button);
    buttonActions->saveAction = new QAction(QIcon(":kelQt/images/Save.png"), tr("Save..."), button);
    buttonActions->clearAction = new QAction(QIcon(":kelQt/images/Delete.png"), tr("Clear"), button);
    buttonActions->saveAction->setToolTip(
      formatTooltip(tr("Save"), tr("Saves the current filter configuration to a button.")));
    buttonActions->setLoadTextAndTooltips_(QString());

    button->setDefaultAction(buttonActions->saveAction);
    button->addAction(buttonActions->loadAction);
    button->addAction(buttonActions->saveAction);
    button->addAction(buttonActions->clearAction);

    mapAction(loadMapper, buttonActions->loadAction, index);
    mapAction(saveMapper, buttonActions->saveAction, index);
    mapAction(clearMapper, buttonActions->clearAction, index);

    const QVariant stored = settings_->value(buttonActions->key(), metaData, observer_);
    showConfiguration_(*buttonActions, toConfiguration(stored));
    buttonActions_.push_back(std::move(buttonActions));
  }
  ui_->filterConfigWidget->show();
}

void EntityTreeComposite::showConfiguration_(ButtonActions& buttonActions, const FilterConfiguration& configuration)
{
  buttonActions.setLoadTextAndTooltips_(configuration.description());
  const bool holdsConfiguration = !configuration.description().isEmpty();
  buttonActions.loadAction->setEnabled(holdsConfiguration);
  buttonActions.clearAction->setEnabled(holdsConfiguration);
  buttonActions.button->setDefaultAction(holdsConfiguration ? buttonActions.loadAction : buttonActions.saveAction);
  buttonActions.configuration = configuration;
}

void EntityTreeComposite::storeConfiguration_(const ButtonActions& buttonActions)
{
  if (settings_)
    settings_->setValue(buttonActions.key(), QVariant::fromValue(buttonActions.configuration), observer_);
}

void EntityTreeComposite::updateExpandCollapseEnables_()
{
  const bool enabled = treeWidget_->isTreeView() && model_ && model_->rowCount() > 0;
  expandAllAction_->setEnabled(enabled);
  collapseAllAction_->setEnabled(enabled);
}

}
