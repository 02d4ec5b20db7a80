/*
 * Builds and runs the property tree of one preferences page. The append calls collect field names,
 * mode sets and the settings key; addMessageFields then makes a default message and the tree, and
 * buildBrowser_ turns each usable field into a property starting at the message's value. Edits
 * travel from a field editor through SignalHelper to the virtual onValueChanged, and applyPref_
 * enters at the same point. Binding to settings comes first, appending next and building last,
 * since each step reads what the one before it stored.
 */
#include "extensions/prefstool/tabs/PreferencesTabBase.h"

#include <memory>
#include <QAction>
#include <QIcon>
#include <QScrollArea>
#include "kelData/kelData.pb.h"
#include "kelNotify/Notify.h"
#include "extensions/prefstool/tabs/PrefsFieldLists.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/records/ProtobufUtils.h"
#include "utils/qt/KvsTreePropertyBrowser.h"

namespace Orvane::PrefsTool
{

using Orvane::Dictionary::FieldDictionary;

const QString COLLAPSED_PREFS_SETTING = "/PreferencesTab/CollapsedSettings";

namespace
{

/// The tree kinds of the pages: the three common ones and an entity type's.
enum TreeKind : int
{
  VIEWING = 0,
  LABEL = 1,
  LOCAL_GRID = 2,
  // The header initialises treeKind_ with the literal 3, so this value has to stay in step with
  // it.
  ENTITY_TYPE = 3
};

/// Metadata of the collapsed-groups key, the same for reading and writing.
kelQt::Settings::MetaData collapsedMetaData()
{
  return kelQt::Settings::MetaData(kelQt::Settings::SIZE, QVariant(), QString(), kelQt::Settings::PRIVATE);
}

// The message serves only as a source of field descriptors and starting values; the caller drops
// it once the tree is built. Values outside the cases, such as a mask combining several types,
// give null, which ends addMessageFields before any widget exists.
std::unique_ptr<google::protobuf::Message> defaultMessage(kelData::ObjectType type)
{
  switch (type)
  {
  case kelData::PLATFORM: return std::make_unique<kelData::PlatformPrefs>();
  case kelData::BEAM: return std::make_unique<kelData::BeamPrefs>();
  case kelData::GATE: return std::make_unique<kelData::GatePrefs>();
  case kelData::LASER: return std::make_unique<kelData::LaserPrefs>();
  case kelData::PROJECTOR: return std::make_unique<kelData::ProjectorPrefs>();
  case kelData::LOB_GROUP: return std::make_unique<kelData::LobGroupPrefs>();
  case kelData::CUSTOM_RENDERING: return std::make_unique<kelData::CustomRenderingPrefs>();
  case kelData::ALL: return std::make_unique<kelData::CommonPrefs>();
  default: return nullptr;
  }
}

}

SignalHelper::SignalHelper(PreferencesTabBase& tab, const Orvane::Dictionary::SelectionsProvider* selections)
  : tab_(tab),
    selections_(selections)
{
}

const Orvane::Dictionary::SelectionsProvider* SignalHelper::currentSelections() const
{
  return selections_;
}

void SignalHelper::onValueChanged(QtProperty* property, const QVariant& value)
{
  tab_.onValueChanged(property, value);
}

// The helper receives *this while the derived class is not yet constructed. That works because
// SignalHelper's constructor only stores the reference; calling onValueChanged from here would
// reach a pure virtual.
PreferencesTabBase::PreferencesTabBase(Orvane::Dictionary::SelectionsProvider* selections)
  : signalHelper_(std::make_unique<SignalHelper>(*this, selections)),
    collapseAction_(new QAction(QIcon(":/PrefsTool/images/Collapse.png"), tr("Collapse Values"), this)),
    expandAction_(new QAction(QIcon(":/PrefsTool/images/Expand.png"), tr("Expand Values"), this))
{
  collapseAction_->setToolTip(
    kelQt::formatTooltip(tr("Collapse Values"), tr("Collapses all preferences to their top level property.")));
  connect(collapseAction_, &QAction::triggered, this, &PreferencesTabBase::collapseAll);
  expandAction_->setToolTip(
    kelQt::formatTooltip(tr("Expand Values"), tr("Expands all preferences, showing all available items.")));
  connect(expandAction_, &QAction::triggered, this, &PreferencesTabBase::expandAll);
}

PreferencesTabBase::~PreferencesTabBase()
{
  // Saving needs both the settings and a living tree. The page widget owns the tree, so browser_
  // is a QPointer that turns null once that widget has been deleted.
  if (settings_ && browser_)
  {
    QStringList collapsed;
    browser_->getCollapsedPrefs(collapsed);
    settings_->setValue(settingsKey_ + COLLAPSED_PREFS_SETTING, collapsed, collapsedMetaData(), nullptr);
  }
  // The group manager is told to drop the tree, and its instance can itself be null, hence the
  // second test.
  if (browser_ && Orvane::Dictionary::FieldGroupManager::instance())
    Orvane::Dictionary::FieldGroupManager::instance()->removeBrowser(browser_);
}

void PreferencesTabBase::bindToSettings(kelQt::Settings* settings, const QString& keyPrefix)
{
  // This assignment replaces the whole key, including suffixes added by earlier append calls, so
  // binding has to come before them.
  settings_ = settings;
  settingsKey_ = keyPrefix;
}

void PreferencesTabBase::appendPage_(int treeKind, const QString& keySuffix, kelData::ObjectType type)
{
  PrefsPage page;
  switch (treeKind)
  {
  case VIEWING: page = viewingPage(); break;
  case LABEL: page = labelPage(); break;
  case LOCAL_GRID: page = localGridPage(); break;
  default: page = objectTypePage(type); break;
  }
  // Only the common kinds extend the key and set treeKind_. With the prefix "Tab/", appending
  // viewing and then label gives "Tab/ViewingLabel" and leaves treeKind_ at LABEL, so the label
  // page alone supplies the default collapsed groups. An entity type's page leaves both untouched.
  if (treeKind != ENTITY_TYPE)
  {
    settingsKey_ += keySuffix;
    treeKind_ = treeKind;
  }
  // Fields keep the order of the append calls, and a name appended twice stays in the list twice.
  // The page's defaultCollapsed is not kept; defaultCollapsedPrefs builds the page again when it
  // needs it.
  fieldList_.insert(fieldList_.end(), page.fields.begin(), page.fields.end());
  rulesOnlyFields_.insert(page.rulesOnlyFields.begin(), page.rulesOnlyFields.end());
  nonRulesFields_.insert(page.nonRulesFields.begin(), page.nonRulesFields.end());
}

void PreferencesTabBase::appendObjectTypePrefs(kelData::ObjectType type)
{
  appendPage_(ENTITY_TYPE, QString(), type);
}

void PreferencesTabBase::appendViewingPrefs()
{
  appendPage_(VIEWING, "Viewing", kelData::ALL);
}

void PreferencesTabBase::appendLabelPrefs()
{
  appendPage_(LABEL, "Label", kelData::ALL);
}

void PreferencesTabBase::appendLocalGridPrefs()
{
  appendPage_(LOCAL_GRID, "Local Grid", kelData::ALL);
}

QWidget* PreferencesTabBase::addMessageFields(kelData::ObjectType type)
{
  const std::unique_ptr<google::protobuf::Message> message = defaultMessage(type);
  if (!message)
    return nullptr;
  auto* scrollArea = new QScrollArea;
  // browser_ has to be set before buildBrowser_ runs, because the visibility pass at its end goes
  // through this member and not through the parameter.
  browser_ = new UTILS::KvsTreePropertyBrowser(scrollArea);
  connect(browser_, &UTILS::KvsTreePropertyBrowser::labelDoubleClicked, this, &PreferencesTabBase::applyPref_);
  stackMap_ = Orvane::Dictionary::FieldGuiUtils::getStackMap(type);
  buildBrowser_(*browser_, *message);
  scrollArea->setWidgetResizable(true);
  scrollArea->setWidget(browser_);
  scrollArea->setFrameShape(QFrame::NoFrame);
  if (settings_)
  {
    // The collapsed groups are applied after the build, when the groups exist. An invalid variant
    // means no stored choice and selects the defaults; a stored empty list is valid and is used as
    // it is, collapsing nothing.
    const QVariant stored = settings_->value(settingsKey_ + COLLAPSED_PREFS_SETTING, collapsedMetaData(), nullptr);
    browser_->setCollapsedPrefs(stored.isValid() ? stored.toStringList() : defaultCollapsedPrefs(type));
  }
  browser_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Adding an action to a widget does not transfer ownership, so both actions remain children of
  // the tab and outlive the page.
  browser_->addAction(collapseAction_);
  browser_->addAction(expandAction_);
  return scrollArea;
}

void PreferencesTabBase::buildBrowser_(UTILS::KvsTreePropertyBrowser& browser, const google::protobuf::Message& message)
{
  const FieldDictionary* dictionary = FieldDictionary::instance();
  // A field that fails one of the checks below is skipped and the rest of the page is still built.
  // Two names are in play: fieldList_ holds dictionary names, while stackMap_ is keyed by variable
  // name.
  for (const auto& [name, group] : fieldList_)
  {
    const FieldDictionary::Field* field = dictionary->field(name);
    const Orvane::Dictionary::FieldGuiFactory* factory = field->guiAdapterFactory();
    if (!factory)
      continue;
    const auto stack = stackMap_.find(field->variableName());
    if (stack == stackMap_.end())
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "ERROR: field: " << name << " does not exist in this message\n";
      continue;
    }
    const google::protobuf::Message* owner = nullptr;
    const google::protobuf::FieldDescriptor* descriptor = nullptr;
    // The stack is the field's path through nested messages. The search returns the innermost
    // message as owner together with the field's descriptor, and both are needed to read the value
    // further down.
    if (UTILS::protobuf::MessageVisitor::findField(&message, stack->second, &owner, &descriptor, false) != 0 ||
        !owner || !descriptor)
      continue;
    QtVariantProperty* property = factory->createGuiAdapter(*field, &browser, *descriptor, signalHelper_.get(), group);
    if (!property)
      continue;
    if (field->usePersistentEditor())
      browser.setPropertyToUsePersistentEditor(property);
    propertyToStack_.insert(property, stack->second);
    propertyToName_.insert(property, field->dictionaryName());
    std::vector<const FieldDictionary::Field*> siblings;
    dictionary->fieldsForRule(field->ruleString(), siblings);
    // Fields sharing a rule string are cross-linked. If A and B share one and both are listed, A's
    // property is filed under A and B, and so is B's, so looking up either name finds both
    // properties. A field alone with its rule gets no entry in nameToProperties_.
    if (siblings.size() >= 2)
    {
      for (const FieldDictionary::Field* sibling : siblings)
        nameToProperties_.insert(sibling->dictionaryName(), property);
    }
    // The value is read as the type the new property reports, so the property has to exist before
    // the message is read.
    property->setValue(Orvane::Dictionary::QtProtobuf::toQtVariantPropertyValue(
      Orvane::Dictionary::QtProtobuf::valueFromMessage(owner, descriptor, QVariant::Type(property->valueType()))));
  }
  // Mode and hidden fields may have been set before there was a tree; this applies them to the new
  // properties.
  applyVisibility_();
}

QStringList PreferencesTabBase::defaultCollapsedPrefs(kelData::ObjectType type) const
{
  // An entity type is decided by its own page. The common preferences share one type value, so
  // treeKind_ tells their trees apart; viewing, and a tree with no common list appended, get no
  // collapsed groups.
  if (type != kelData::ALL)
    return objectTypePage(type).defaultCollapsed;
  switch (treeKind_)
  {
  case LABEL: return labelPage().defaultCollapsed;
  case LOCAL_GRID: return localGridPage().defaultCollapsed;
  default: return QStringList();
  }
}

QList<QtProperty*> PreferencesTabBase::propertiesNamed_(const std::set<std::string>& names) const
{
  QList<QtProperty*> properties;
  for (auto it = propertyToName_.begin(); it != propertyToName_.end(); ++it)
  {
    if (names.count(it.value()))
      properties.push_back(it.key());
  }
  return properties;
}

void PreferencesTabBase::setFieldsVisible_(const std::set<std::string>& names, bool visible) const
{
  // Without a tree the call does nothing, but the visibility sets are members and take effect at
  // the next build.
  if (browser_ && !names.empty())
    browser_->setPropertiesVisible(propertiesNamed_(names), visible);
}

void PreferencesTabBase::setFieldsEnabled(const std::set<std::string>& names, bool enabled) const
{
  // Unlike visibility, the enabled state is not remembered here, so a call made before the tree is
  // built is lost.
  if (browser_ && !names.empty())
    browser_->setPropertiesEnabled(propertiesNamed_(names), enabled);
}

void PreferencesTabBase::applyVisibility_()
{
  // The order decides conflicts, and the last call wins. Outside rules mode gogFile is shown by
  // the second call, yet hidden again by the third if the user hides it.
  setFieldsVisible_(rulesOnlyFields_, showRules_);
  setFieldsVisible_(nonRulesFields_, !showRules_);
  setFieldsVisible_(userHiddenFields_, false);
}

void PreferencesTabBase::updateLabelFieldsShownByType(kelData::ObjectType mask) const
{
  std::set<std::string> names;
  FieldDictionary::instance()->platformOnlyLabelPrefs(names);
  // This is an equality test, not a bit test: a mask of platform and beam together disables the
  // fields.
  setFieldsEnabled(names, mask == kelData::PLATFORM);
}

void PreferencesTabBase::showRulesFields(bool show)
{
  if (show == showRules_)
    return;
  showRules_ = show;
  applyVisibility_();
}

void PreferencesTabBase::setUserHiddenFields(const std::set<std::string>& names)
{
  if (names == userHiddenFields_)
    return;
  // Going from {a, b} to {b, c} shows a again, then applyVisibility_ hides b and c. Showing comes
  // first so that a is hidden again if the current mode excludes it; in the reverse order it would
  // appear in the wrong mode.
  std::set<std::string> shownAgain;
  for (const std::string& name : userHiddenFields_)
  {
    if (!names.count(name))
      shownAgain.insert(name);
  }
  userHiddenFields_ = names;
  setFieldsVisible_(shownAgain, true);
  applyVisibility_();
}

void PreferencesTabBase::scrollTo(QtProperty* property, QAbstractItemView::ScrollHint hint)
{
  if (!browser_ || !property)
    return;
  // A property can have several items in the tree; the first one is used, and a property without
  // items is ignored.
  const QList<QtBrowserItem*> items = browser_->items(property);
  if (!items.isEmpty())
    browser_->scrollTo(items.front(), hint);
}

void PreferencesTabBase::applyCurrentSelectedPref()
{
  if (browser_)
    applyPref_(browser_->currentItem());
}

void PreferencesTabBase::expandAll()
{
  if (browser_)
    browser_->expandAll();
}

void PreferencesTabBase::collapseAll()
{
  if (browser_)
    browser_->collapseAll();
}

void PreferencesTabBase::applyPref_(QtBrowserItem* pref)
{
  if (!pref)
    return;
  auto* property = dynamic_cast<QtVariantProperty*>(pref->property());
  // The unchanged value is sent as though it had just been edited, which lets a value be applied
  // again without altering it. Items whose property is no QtVariantProperty are ignored.
  if (property)
    onValueChanged(property, property->value());
}

}
