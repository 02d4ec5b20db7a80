#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <QAbstractItemView>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "kelData/ObjectType.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "utils/qt/KvsTreePropertyBrowser.h"

class QAction;
class QtBrowserItem;
class QtProperty;
class QWidget;
namespace google::protobuf { class Message; }
namespace kelQt { class Settings; }

namespace Orvane::PrefsTool
{

class PreferencesTabBase;

/// Settings-key suffix of a tree's collapsed groups.
extern const QString COLLAPSED_PREFS_SETTING;

/// Passes the value changes of a tree's field editors on to the tree.
class SignalHelper : public Orvane::Dictionary::FieldGuiUpdateListener
{
  Q_OBJECT

public:
  SignalHelper(PreferencesTabBase& tab, const Orvane::Dictionary::SelectionsProvider* selections);
  const Orvane::Dictionary::SelectionsProvider* currentSelections() const override;

public slots:
  void onValueChanged(QtProperty* property, const QVariant& value) override;

private:
  PreferencesTabBase& tab_;
  const Orvane::Dictionary::SelectionsProvider* selections_;
};

/**
 * The property tree behind one page of the preferences window: one editable
 * property per listed field of a preference message, filed under its group,
 * with the maps from properties to fields, the fields shown or enabled, and
 * the collapsed groups kept in the settings. It neither reads nor writes
 * entity preferences; its owner fills the properties and acts on the edits
 * that reach onValueChanged. GUI thread only.
 */
class PreferencesTabBase : public QObject
{
  Q_OBJECT

public:
  explicit PreferencesTabBase(Orvane::Dictionary::SelectionsProvider* selections);
  ~PreferencesTabBase() override;

  /// Every edit of a property and every re-application of a property's value.
  virtual void onValueChanged(QtProperty* property, const QVariant& value) = 0;

  /// Keeps the collapsed groups in the settings (may be null) under the prefix; call before appending fields.
  void bindToSettings(kelQt::Settings* settings, const QString& keyPrefix);
  /// Adds the field list of an entity type; laser and other values add nothing.
  void appendObjectTypePrefs(kelData::ObjectType type);
  /// Adds the viewing, label or local-grid list of the common preferences, appending its name to the settings key.
  void appendViewingPrefs();
  void appendLabelPrefs();
  void appendLocalGridPrefs();
  /// Builds the page of the type's message (127: the common preferences); the scroll area holding the tree, owned by the caller, or null for another type.
  QWidget* addMessageFields(kelData::ObjectType type);
  /// The groups collapsed while the settings hold no choice.
  QStringList defaultCollapsedPrefs(kelData::ObjectType type) const;
  /// Enables or disables the properties of the named fields.
  void setFieldsEnabled(const std::set<std::string>& names, bool enabled) const;
  /// Enables the label fields that apply to platforms only exactly when the mask is platform.
  void updateLabelFieldsShownByType(kelData::ObjectType mask) const;
  /// Shows the fields of rules mode, or those outside it.
  void showRulesFields(bool show);
  /// Replaces the fields that stay hidden.
  void setUserHiddenFields(const std::set<std::string>& names);
  /// Scrolls to the property's first item.
  void scrollTo(QtProperty* property, QAbstractItemView::ScrollHint hint);
  /// Re-applies the value of the tree's current item.
  void applyCurrentSelectedPref();
  /// The tree; null until built.
  UTILS::KvsTreePropertyBrowser* browser() const { return browser_; }

public slots:
  void expandAll();
  void collapseAll();
  void applyPref_(QtBrowserItem* pref);

protected:
  /// Makes the properties of the field list from the message.
  virtual void buildBrowser_(UTILS::KvsTreePropertyBrowser& browser, const google::protobuf::Message& message);

  QMap<QtProperty*, std::deque<int>> propertyToStack_;
  QMap<QtProperty*, std::string> propertyToName_;
  QMultiMap<std::string, QtProperty*> nameToProperties_;

private:
  /// The properties of the named fields, in the order of propertyToName_.
  QList<QtProperty*> propertiesNamed_(const std::set<std::string>& names) const;
  void setFieldsVisible_(const std::set<std::string>& names, bool visible) const;
  void applyVisibility_();
  void appendPage_(int treeKind, const QString& keySuffix, kelData::ObjectType type);

  /// The tree, which its page widget owns.
  QPointer<UTILS::KvsTreePropertyBrowser> browser_;
  std::unique_ptr<SignalHelper> signalHelper_;
  std::map<std::string, std::deque<int>> stackMap_;
  std::vector<std::pair<std::string, std::string>> fieldList_;
  QString settingsKey_;
  kelQt::Settings* settings_ = nullptr;
  /// Qt children of the tab.
  QAction* collapseAction_;
  QAction* expandAction_;
  int treeKind_ = 3;
  bool showRules_ = false;
  std::set<std::string> rulesOnlyFields_;
  std::set<std::string> nonRulesFields_;
  std::set<std::string> userHiddenFields_;
};

}
