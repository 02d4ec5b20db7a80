#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "kelData/DataStore.h"
#include "extensions/prefstool/tabs/PreferencesTabBase.h"

namespace Orvane::Extensions { class ServiceProvider; }

namespace Orvane::PrefsTool
{

class CallbackFilter;
class PrefsForIdProvider;
class ValueChangeStrategy;

/// The window's view of one page; the optional sections are named by the has/show pairs.
class PrefsToolTab
{
public:
  virtual ~PrefsToolTab();
  /// Shows the preferences of the entity.
  virtual void fillTab(kelData::DataStore* dataStore, uint64_t id) = 0;
  /// Periodic update hook.
  virtual void timerUpdate(kelData::DataStore* dataStore, uint64_t id) = 0;
  virtual bool hasProperties() const = 0;
  virtual void showProperties(bool show) = 0;
  virtual bool hasPreferences() const = 0;
  virtual void showPreferences(bool show) = 0;
  virtual bool hasCurrentState() const = 0;
  virtual void showCurrentState(bool show) = 0;
  virtual bool hasData() const = 0;
  virtual void showData(bool show) = 0;
  virtual bool hasCommands() const = 0;
  virtual void showCommands(bool show) = 0;
};

/**
 * A live preference tree: filled from the preferences of one entity, handing
 * every edit to its value-change strategy, and refilled when the shown
 * entity's preferences change by other means (undo, redo, rules, other tools).
 * Edits made while the window's callback filter blocks are not refilled.
 */
class PreferencesTab : public PreferencesTabBase, public PrefsToolTab
{
  Q_OBJECT

public:
  PreferencesTab(Orvane::Dictionary::SelectionsProvider* selections, CallbackFilter& callbackFilter);
  ~PreferencesTab() override;

  /// Gives a set-preference strategy the host's rules interface.
  void setProvider(Orvane::Extensions::ServiceProvider* provider);
  void setPrefsProvider(std::shared_ptr<PrefsForIdProvider> prefsProvider);
  void setValueChangeStrategy(std::shared_ptr<ValueChangeStrategy> strategy);
  void setSelectionsProvider(Orvane::Dictionary::SelectionsProvider* selections);
  /// Listens to the store and builds the page of the type.
  QWidget* addMessageFields(kelData::DataStore* dataStore, kelData::ObjectType type);
  /// Shows one value of a field; 0, or 1 when the tab has no property of the field.
  int fillValue(const std::string& name, const QVariant& value);

  void fillTab(kelData::DataStore* dataStore, uint64_t id) override;
  void timerUpdate(kelData::DataStore* dataStore, uint64_t id) override;
  bool hasProperties() const override { return false; }
  void showProperties(bool) override {}
  bool hasPreferences() const override { return false; }
  void showPreferences(bool) override {}
  bool hasCurrentState() const override { return false; }
  void showCurrentState(bool) override {}
  bool hasData() const override { return false; }
  void showData(bool) override {}
  bool hasCommands() const override { return false; }
  void showCommands(bool) override {}

  void onValueChanged(QtProperty* property, const QVariant& value) override;

private:
  class PrefsListener;

  void prefsUpdate_(kelData::DataStore* dataStore, uint64_t id);

  Orvane::Dictionary::SelectionsProvider* selections_;
  CallbackFilter& callbackFilter_;
  bool filling_ = false;
  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  kelData::DataStore* dataStore_ = nullptr;
  std::shared_ptr<PrefsListener> listener_;
  std::shared_ptr<PrefsForIdProvider> prefsProvider_;
  std::shared_ptr<ValueChangeStrategy> strategy_;
};

}
