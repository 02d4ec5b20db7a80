/*
 * Shows the preferences of an entity as editable properties and passes the user's edits on to a
 * strategy that applies them. addMessageFields builds the page and listens to the data store,
 * fillTab copies stored values into the properties, and onValueChanged carries an edit the other
 * way. Two guards keep these directions apart: filling_ marks the tab's own writes so that they
 * are not taken for edits, and the callback filter silences the listener while an edit is applied.
 */
#include "extensions/prefstool/tabs/PreferencesTab.h"

#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/SelectionProviders.h"
#include "extensions/prefstool/tabs/ValueChangeStrategy.h"
#include "pluginapi/ServiceProvider.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::PrefsTool
{

using Orvane::Dictionary::FieldDictionary;

PrefsToolTab::~PrefsToolTab() = default;

/// Refills the tab when the preferences of its entity change, unless the window blocks.
class PreferencesTab::PrefsListener : public kelData::DataStore::DefaultListener
{
public:
  // Keeps references only, so the tab and the filter must outlive the listener's registration.
  PrefsListener(PreferencesTab& tab, const CallbackFilter& filter) : tab_(tab), filter_(filter) {}

  void onPrefsChange(kelData::DataStore* dataStore, kelData::ObjectId id) override
  {
    // The filter is asked at the moment of the change. A change that arrives while it blocks is
    // dropped, not held back for later.
    if (!filter_.block())
      tab_.prefsUpdate_(dataStore, id);
  }

private:
  PreferencesTab& tab_;
  const CallbackFilter& filter_;
};

// The tab starts with the common preferences and the strategy that sets preferences; both can be
// replaced later. The listener is created here but hears nothing until addMessageFields registers
// it.
PreferencesTab::PreferencesTab(Orvane::Dictionary::SelectionsProvider* selections, CallbackFilter& callbackFilter)
  : PreferencesTabBase(selections),
    selections_(selections),
    callbackFilter_(callbackFilter),
    listener_(std::make_shared<PrefsListener>(*this, callbackFilter)),
    prefsProvider_(std::make_shared<CommonPrefsForIdProvider>()),
    strategy_(std::make_shared<SetPreferenceValueChangeStrategy>(selections))
{
}

PreferencesTab::~PreferencesTab()
{
  // The listener refers to this tab, so leaving it registered would let a later change call into a
  // destroyed object. The store last given to addMessageFields must therefore still exist here.
  if (dataStore_)
    dataStore_->removeListener(listener_);
}

// The rules manager goes only to the strategy in place at this moment. A
// SetPreferenceValueChangeStrategy installed afterwards gets it through another call to this
// method.
void PreferencesTab::setProvider(Orvane::Extensions::ServiceProvider* provider)
{
  provider_ = provider;
  auto* setter = dynamic_cast<SetPreferenceValueChangeStrategy*>(strategy_.get());
  if (setter && provider_)
    setter->setPrefRules(provider_->prefRulesManager());
}

void PreferencesTab::setPrefsProvider(std::shared_ptr<PrefsForIdProvider> prefsProvider)
{
  prefsProvider_ = std::move(prefsProvider);
}

void PreferencesTab::setValueChangeStrategy(std::shared_ptr<ValueChangeStrategy> strategy)
{
  strategy_ = std::move(strategy);
}

void PreferencesTab::setSelectionsProvider(Orvane::Dictionary::SelectionsProvider* selections)
{
  selections_ = selections;
}

QWidget* PreferencesTab::addMessageFields(kelData::DataStore* dataStore, kelData::ObjectType type)
{
  // Leaving the old store first keeps the listener registered once, even when the same store is
  // passed again. A null store just detaches the tab.
  if (dataStore_)
    dataStore_->removeListener(listener_);
  dataStore_ = dataStore;
  if (dataStore_)
    dataStore_->addListener(listener_);
  // The values the build writes into the new properties are no edits.
  filling_ = true;
  QWidget* page = PreferencesTabBase::addMessageFields(type);
  filling_ = false;
  return page;
}

void PreferencesTab::fillTab(kelData::DataStore* dataStore, uint64_t id)
{
  // Without a provider, a store or a message for the id, the properties keep the values they show.
  if (!prefsProvider_ || !dataStore)
    return;
  // The transaction stays in scope through the loop because the message is read from the store
  // under it.
  kelData::DataStore::Transaction txn;
  const google::protobuf::Message* message = prefsProvider_->prefsForId(*dataStore, id, &txn);
  if (!message)
    return;
  filling_ = true;
  for (auto it = propertyToStack_.begin(); it != propertyToStack_.end(); ++it)
  {
    const google::protobuf::Message* owner = nullptr;
    const google::protobuf::FieldDescriptor* descriptor = nullptr;
    auto* property = dynamic_cast<QtVariantProperty*>(it.key());
    // A property whose tag path leads to no field of this message is skipped, and the rest are
    // still filled.
    if (!property || UTILS::protobuf::MessageVisitor::findField(message, it.value(), &owner, &descriptor, false) != 0 ||
        !owner || !descriptor)
      continue;
    property->setValue(Orvane::Dictionary::QtProtobuf::toQtVariantPropertyValue(
      Orvane::Dictionary::QtProtobuf::valueFromMessage(owner, descriptor, QVariant::Type(property->valueType()))));
  }
  filling_ = false;
}

// Shows a value in the first property with the given name without treating it as an edit. Returns
// 0 when one was found and 1 otherwise.
int PreferencesTab::fillValue(const std::string& name, const QVariant& value)
{
  for (auto it = propertyToName_.begin(); it != propertyToName_.end(); ++it)
  {
    auto* property = dynamic_cast<QtVariantProperty*>(it.key());
    if (it.value() != name || !property)
      continue;
    // The earlier state is put back instead of false, so a call made during a running fill does
    // not end that fill's protection.
    const bool wasFilling = filling_;
    filling_ = true;
    property->setValue(Orvane::Dictionary::QtProtobuf::toQtVariantPropertyValue(value));
    filling_ = wasFilling;
    return 0;
  }
  return 1;
}

// Nothing here depends on the clock; values are refreshed through the listener and fillTab.
void PreferencesTab::timerUpdate(kelData::DataStore*, uint64_t)
{
}

void PreferencesTab::onValueChanged(QtProperty* property, const QVariant& value)
{
  if (filling_ || !prefsProvider_ || !strategy_)
    return;
  const auto name = propertyToName_.find(property);
  if (name == propertyToName_.end())
    return;
  const FieldDictionary::Field* field = FieldDictionary::instance()->field(name.value());
  const auto stack = propertyToStack_.find(property);
  if (stack == propertyToStack_.end())
    return;
  // Applying an edit can change the store, and the listener would then refill the tab in the
  // middle of the edit. The previous block state is restored afterwards, so an outer block stays
  // in force.
  const bool wasBlocking = callbackFilter_.setBlock(true);
  // The strategy gets pointers to the tab's own maps, so it must not use them after the tab is
  // gone.
  strategy_->setMultiPrefResources(&nameToProperties_, &propertyToName_);
  strategy_->apply(property, value, prefsProvider_, stack.value(), *field);
  callbackFilter_.setBlock(wasBlocking);
}

void PreferencesTab::prefsUpdate_(kelData::DataStore* dataStore, uint64_t id)
{
  if (!dataStore || !selections_)
    return;
  const QList<uint64_t> selected = selections_->selectedItems();
  // Only the first selected entity is shown. With 7 and 9 selected in that order, a change to 9
  // leaves the tab alone.
  if (!selected.isEmpty() && selected.front() == id)
    fillTab(dataStore, id);
}

}
