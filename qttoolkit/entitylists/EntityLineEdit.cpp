/*
 * Lets the user name one entity by typing, by picking a completion or through a dialog, and
 * reports changes as itemSelected. The three routes meet in selected_, where 0 means none. Typing
 * drops the selection and sets needToVerify_; finishing the edit looks the name up once and clears
 * the flag, while the other routes supply an id and need no lookup. A nonzero selection therefore
 * goes with a cleared flag. A listener on the data store follows the chosen entity, and
 * BoundEntityLineEdit ties the state filter to a setting.
 */
#include "qttoolkit/entitylists/EntityLineEdit.h"

#include <QAbstractProxyModel>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include "kelData/DataStoreHelpers.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/entitylists/CenterEntity.h"
#include "qttoolkit/entitylists/EntityDialog.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilter.h"
#include "qttoolkit/entitytree/EntityProxyModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_EntityLineEdit.h"

namespace kelQt {

namespace {

const QString VALID_STYLE;
// Limited to the enabled state, so a disabled box keeps its usual text colour.
const QString INVALID_NAME_STYLE = "QLineEdit:enabled { color: red }";

}

/// Follows removals and renames of the chosen entity.
class EntityLineEdit::DataStoreListener : public kelData::DataStore::DefaultListener
{
public:
  explicit DataStoreListener(EntityLineEdit* lineEdit) : lineEdit_(lineEdit) {}

  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId removedId, kelData::ObjectType) override
  {
    if (removedId == lineEdit_->unavailable_)
      lineEdit_->unavailable_ = 0;
    // The name stays in the box and turns red, because needToVerify_ is already false for a
    // selected entity. No itemSelected is emitted.
    if (removedId == lineEdit_->selected_)
    {
      lineEdit_->selected_ = 0;
      lineEdit_->setTextStyle_(false);
    }
  }

  void onNameChange(kelData::DataStore* source, kelData::ObjectId changeId) override
  {
    // setText() does not emit textEdited, so a rename updates the box without dropping the
    // selection.
    if (changeId == lineEdit_->selected_)
      lineEdit_->ui_->lineEdit->setText(
        QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(changeId, source, false)));
  }

private:
  EntityLineEdit* lineEdit_;
};

EntityLineEdit::EntityLineEdit(QWidget* parent, EntityTreeModel* model, unsigned int type)
  : QWidget(parent),
    ui_(std::make_unique<Ui_EntityLineEdit>()),
    model_(nullptr),
    listenedStore_(nullptr),
    entityDialog_(nullptr),
    selected_(0),
    unavailable_(0),
    valid_(true),
    needToVerify_(true),
    type_(type),
    proxy_(nullptr),
    clock_(nullptr),
    entityStateFilter_(nullptr),
    stateFilter_(EntityStateFilter::BOTH)
{
  ResourceInitializer::initialize();
  ui_->setupUi(this);
  ui_->lineEdit->setToolTip(formatTooltip(tr("Entity Name"),
    tr("Either type or select an entity name.<p>Select from the popup or from the dialog by clicking the browser button.")));
  ui_->toolButton->setToolTip(
    formatTooltip(tr("Entity Selection"), tr("Display an Entity selection dialog with filtering capabilities.")));
  ui_->lineEdit->setPlaceholderText(tr("Enter entity name..."));

  connect(ui_->toolButton, &QToolButton::clicked, this, &EntityLineEdit::showEntityDialog_);
  connect(ui_->lineEdit, &QLineEdit::returnPressed, this, &EntityLineEdit::checkForReapply_);
  connect(ui_->lineEdit, &QLineEdit::editingFinished, this, &EntityLineEdit::editingFinished_);
  connect(ui_->lineEdit, &QLineEdit::textEdited, this, &EntityLineEdit::textEdited_);
  // Needs the child widgets from setupUi(), since it installs the completer. No clock is passed,
  // so there is no state filter until setModel() is called again with one.
  setModel(model, type, nullptr);
  ui_->lineEdit->installEventFilter(this);
}

EntityLineEdit::~EntityLineEdit()
{
  // The listener keeps a bare pointer to this widget, so it must be unregistered before the widget
  // goes.
  removeListener_();
  closeEntityDialog();
}

void EntityLineEdit::setModel(EntityTreeModel* model, unsigned int type, kelCore::Clock* clock)
{
  type_ = type;
  clock_ = clock;
  if (!model)
  {
    if (model_)
    {
      removeListener_();
      model_ = nullptr;
    }
    return;
  }
  model_ = model;
  // The completer matches names among top-level rows, so the model has to be flat. This alters the
  // caller's model itself, which the dialog also uses.
  model_->setToListView();
  kelData::DataStore* store = model_->dataStore();

  proxy_ = new EntityProxyModel(this);
  // Without a clock this stays null, so setStateFilter() cannot reach a filter belonging to an
  // earlier proxy.
  entityStateFilter_ = nullptr;
  if (clock_)
  {
    entityStateFilter_ = new EntityStateFilter(*store, *clock_, false);
    proxy_->addEntityFilter(entityStateFilter_);
  }
  proxy_->addEntityFilter(new EntityTypeFilter(*store, type_, type_ == kelData::ALL));
  proxy_->setSourceModel(model_);

  auto* completer = new QCompleter(proxy_, this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionRole(Qt::DisplayRole);
  auto* popup = new QTreeView(this);
  popup->setHeaderHidden(true);
  popup->setRootIsDecorated(false);
  popup->setEnabled(true);
  completer->setPopup(popup);
  connect(completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this, &EntityLineEdit::wasActived_);
  ui_->lineEdit->setCompleter(completer);

  removeListener_();
  dataListener_ = std::make_shared<DataStoreListener>(this);
  listenedStore_ = store;
  if (listenedStore_)
    listenedStore_->addListener(dataListener_);
}

uint64_t EntityLineEdit::selected() const
{
  return selected_;
}

QString EntityLineEdit::selectedName() const
{
  if (!model_)
    return QString();
  const QModelIndex index = model_->index(selected_);
  return index.isValid() ? model_->data(index).toString() : QString();
}

void EntityLineEdit::setSettings(std::shared_ptr<Settings> settings)
{
  settings_ = std::move(settings);
}

void EntityLineEdit::setCenterEntity(CenterEntity* centerEntity)
{
  centerEntity_ = centerEntity;
}

EntityStateFilter::State EntityLineEdit::stateFilter() const
{
  return stateFilter_;
}

QString EntityLineEdit::tooltip() const
{
  return ui_->lineEdit->toolTip();
}

void EntityLineEdit::setTooltip(const QString& tooltip)
{
  ui_->lineEdit->setToolTip(tooltip);
}

QString EntityLineEdit::placeholderText() const
{
  return ui_->lineEdit->placeholderText();
}

void EntityLineEdit::setPlaceholderText(const QString& text)
{
  ui_->lineEdit->setPlaceholderText(text);
}

bool EntityLineEdit::includeDialogButton() const
{
  // Gives the button's own setting even while this widget is hidden; isVisible() would be false
  // until the whole window is shown.
  return ui_->toolButton->isVisibleTo(this);
}

void EntityLineEdit::setIncludeDialogButton(bool include)
{
  ui_->toolButton->setVisible(include);
}

bool EntityLineEdit::eventFilter(QObject* object, QEvent* event)
{
  if (object == ui_->lineEdit && event->type() == QEvent::MouseButtonDblClick && ui_->lineEdit->text().isEmpty())
  {
    showEntityDialog_();
    return true;
  }
  return QWidget::eventFilter(object, event);
}

void EntityLineEdit::setStateFilter(EntityStateFilter::State state)
{
  // Ends the round trip with BoundEntityLineEdit: a change here writes the setting, whose
  // valueChanged calls back with the same state and stops.
  if (state == stateFilter_)
    return;
  stateFilter_ = state;
  if (entityStateFilter_)
    entityStateFilter_->setStateFilter(state);
  if (entityDialog_)
    entityDialog_->setStateFilter(state);
  emit stateFilterChanged(state);
}

// Returns 0 when the selection changed and 1 when nothing was done: no model, the same id, or an
// id the model does not have.
int EntityLineEdit::setSelected(uint64_t id)
{
  if (!model_ || id == selected_)
    return 1;
  if (id != 0)
  {
    const QModelIndex index = model_->index(id);
    if (!index.isValid())
      return 1;
    ui_->lineEdit->setText(model_->data(index).toString());
    // Set before the dialog is told, so if the dialog echoes the id through itemSelected, the
    // comparison at the top ends the loop.
    selected_ = id;
    needToVerify_ = false;
    setTextStyle_(true);
    if (entityDialog_)
      entityDialog_->setItemSelected(id);
    emit itemSelected(id);
    return 0;
  }
  ui_->lineEdit->clear();
  selected_ = 0;
  needToVerify_ = true;
  setTextStyle_(true);
  if (entityDialog_)
    entityDialog_->setItemSelected(0);
  emit itemSelected(0);
  return 0;
}

void EntityLineEdit::closeEntityDialog()
{
  if (!entityDialog_)
    return;
  entityDialog_->hide();
  // This can run from the dialog's own closedGui signal, inside its close handler, so deletion
  // waits for the event loop. The cleared pointer makes the next request build a new dialog.
  entityDialog_->deleteLater();
  entityDialog_ = nullptr;
}

void EntityLineEdit::setUnavailable(uint64_t id)
{
  unavailable_ = id;
  setTextStyle_(valid_);
}

void EntityLineEdit::showEntityDialog_()
{
  if (!model_)
    return;
  if (!entityDialog_)
  {
    // Type, clock, settings and centring object are read only here, so later changes to them wait
    // for the next dialog. A dialog hidden by a double click is reused.
    entityDialog_ = new EntityDialog(this, model_, type_, clock_, settings_);
    entityDialog_->setStateFilter(stateFilter_);
    entityDialog_->setCenterEntity(centerEntity_.data());
    connect(entityDialog_, &EntityDialog::itemSelected, this, &EntityLineEdit::setSelected);
    connect(entityDialog_, &EntityDialog::closedGui, this, &EntityLineEdit::closeEntityDialog);
  }
  entityDialog_->setItemSelected(selected_);
  entityDialog_->show();
}

void EntityLineEdit::wasActived_(const QModelIndex& index)
{
  if (!model_)
    return;
  // The completer reports an index of its own completion model. It is mapped back to proxy_, then
  // to model_, which knows the id.
  const auto* completion = qobject_cast<const QAbstractProxyModel*>(index.model());
  const QModelIndex proxyIndex = completion ? completion->mapToSource(index) : index;
  const uint64_t id = model_->uniqueId(proxy_->mapToSource(proxyIndex));
  if (id == selected_)
    return;
  selected_ = id;
  needToVerify_ = false;
  setTextStyle_(true);
  emit itemSelected(id);
  if (entityDialog_)
    entityDialog_->setItemSelected(id);
}

void EntityLineEdit::editingFinished_()
{
  if (!model_)
    return;
  const QString text = ui_->lineEdit->text();
  if (text.isEmpty())
  {
    const uint64_t old = selected_;
    // Must precede setTextStyle_(), where a pending check wins over the false verdict; an empty
    // box is thus not marked as an error.
    needToVerify_ = true;
    selected_ = 0;
    setTextStyle_(false);
    if (entityDialog_)
      entityDialog_->setItemSelected(0);
    if (old != 0)
      emit itemSelected(0);
    return;
  }
  if (!needToVerify_)
    return;
  // Cleared before styling, so an unknown name can turn red, and before any later call, so the
  // same text is not looked up twice.
  needToVerify_ = false;
  const uint64_t old = selected_;
  selected_ = kelData::DataStoreHelpers::idByName(text.toStdString(), model_->dataStore());
  if (selected_ == 0)
    setTextStyle_(false);
  else
  {
    setTextStyle_(true);
    if (entityDialog_)
      entityDialog_->setItemSelected(selected_);
  }
  if (selected_ != old)
    emit itemSelected(selected_);
}

void EntityLineEdit::textEdited_(const QString&)
{
  needToVerify_ = true;
  setTextStyle_(true);
  // Only the first keystroke after a choice reports the loss: with 12 selected it emits
  // itemSelected(0), and the following ones return here.
  if (selected_ == 0)
    return;
  selected_ = 0;
  emit itemSelected(0);
}

void EntityLineEdit::checkForReapply_()
{
  const uint64_t before = selected_;
  // Enter emits returnPressed before editingFinished, so the lookup happens here and the second
  // call finds nothing to do. If 12 was selected before and after, reapplied(12) is emitted; a
  // newly typed name goes from 0 to 12 and gives itemSelected only.
  editingFinished_();
  if (selected_ == before && selected_ != 0)
    emit reapplied(selected_);
}

void EntityLineEdit::setTextStyle_(bool valid)
{
  valid_ = valid;
  // An unfinished edit is never marked. With 7 selected, verified and also unavailable, the text
  // turns red though valid is true; setUnavailable(0) restores it by passing the remembered valid_
  // again.
  const bool showValid = needToVerify_ || (valid && selected_ != unavailable_);
  ui_->lineEdit->setStyleSheet(showValid ? VALID_STYLE : INVALID_NAME_STYLE);
}

void EntityLineEdit::removeListener_()
{
  // Uses the store that was registered with, not the model's, because setModel() has already
  // replaced model_ by this point.
  if (listenedStore_ && dataListener_)
    listenedStore_->removeListener(dataListener_);
  listenedStore_ = nullptr;
  dataListener_.reset();
}

BoundEntityLineEdit::BoundEntityLineEdit(EntityLineEdit* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundIntegerSetting(parent, settings, variableName, metaData)
{
  // Applied before the signals are connected, so loading the stored state does not write it back.
  parent->setStateFilter(static_cast<EntityStateFilter::State>(value()));
  connect(parent, &EntityLineEdit::stateFilterChanged, this, &BoundEntityLineEdit::setStateFromLineEdit_);
  connect(this, &BoundIntegerSetting::valueChanged, this, &BoundEntityLineEdit::setStateFromSettings_);
}

Settings::MetaData BoundEntityLineEdit::metaData()
{
  // The keys are cast directly to and from EntityStateFilter::State, so they must match that
  // enumeration's values.
  const QMap<int, QString> values{{0, tr("Active")}, {1, tr("Inactive")}, {2, tr("Both")}};
  return Settings::MetaData::makeEnumeration(0, values, "Entities to display in various controls.", Settings::STANDARD);
}

void BoundEntityLineEdit::setStateFromLineEdit_(EntityStateFilter::State state)
{
  setValue(state);
}

void BoundEntityLineEdit::setStateFromSettings_(int state)
{
  // The cast relies on the parent being the EntityLineEdit given to the constructor, so this
  // object must not be moved to another kind of parent.
  static_cast<EntityLineEdit*>(parent())->setStateFilter(static_cast<EntityStateFilter::State>(state));
}

}
