#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "core/time/ObserverList.h"

namespace kelData {

/// The integer codes of the category names and values of one data store.
///
/// Every distinct name gets a code from 1 on, in the order of its first
/// appearance; so does every distinct value text (value codes are shared by all
/// categories; each category lists the values that appeared with it). Codes
/// stay valid until clear(). While the manager is case-insensitive, texts that
/// differ only in the case of ASCII letters share one code and the spelling
/// first seen is kept.
///
/// Reserved value codes stand in filters for what an entity may have instead
/// of a listed value: NO_CATEGORY_VALUE_AT_TIME (no value of the category at
/// the time) and UNLISTED_CATEGORY_VALUE (any value not listed). Their texts
/// NO_CATEGORY_VALUE_AT_TIME_STR and UNLISTED_CATEGORY_VALUE_STR look up to
/// those codes.
class CategoryNameManager
{
public:
  /// Code of no such name.
  static constexpr int NO_CATEGORY_NAME = 0;
  /// Code of no such value.
  static constexpr int NO_CATEGORY_VALUE = 0;
  /// Reserved value code: the entity has no value of the category at the time.
  static constexpr int NO_CATEGORY_VALUE_AT_TIME = -1;
  /// Reserved value code: any value that a filter does not list.
  static constexpr int UNLISTED_CATEGORY_VALUE = -2;
  /// Text of NO_CATEGORY_NAME.
  static constexpr const char* NO_CATEGORY_NAME_STR = "";
  /// Text of NO_CATEGORY_VALUE.
  static constexpr const char* NO_CATEGORY_VALUE_STR = "";
  /// Text of NO_CATEGORY_VALUE_AT_TIME.
  static constexpr const char* NO_CATEGORY_VALUE_AT_TIME_STR = "No Value";
  /// Text of UNLISTED_CATEGORY_VALUE.
  static constexpr const char* UNLISTED_CATEGORY_VALUE_STR = "Unlisted Value";

  /// Hears of new names and values and of clearing. Registered as a shared
  /// pointer; it may add or remove listeners from inside a notification.
  class Listener
  {
  public:
    virtual ~Listener() = default;
    /// A new category name got its code.
    virtual void onAddCategory(int nameInt) = 0;
    /// A value appeared for the first time in the category.
    virtual void onAddValue(int nameInt, int valueInt) = 0;
    /// Every code is about to be dropped.
    virtual void onClear() = 0;
    /// The codes were dropped; new ones start from 1 again.
    virtual void doneClearing() = 0;
  };
  typedef std::shared_ptr<Listener> ListenerPtr;

  CategoryNameManager();
  ~CategoryNameManager();
  CategoryNameManager(const CategoryNameManager&) = delete;
  CategoryNameManager& operator=(const CategoryNameManager&) = delete;

  /// The code of a name, or NO_CATEGORY_NAME when unknown.
  int nameToInt(const std::string& name) const;
  /// The code of a value text (reserved texts give reserved codes), or NO_CATEGORY_VALUE when unknown.
  int valueToInt(const std::string& value) const;
  /// The text of a name code; NO_CATEGORY_NAME_STR when unknown.
  std::string nameIntToString(int nameInt) const;
  /// The text of a value code (reserved codes give their texts); NO_CATEGORY_VALUE_STR when unknown.
  std::string valueIntToString(int valueInt) const;
  /// Replaces `nameInts` with every name code, in ascending order.
  void allCategoryNameInts(std::vector<int>& nameInts) const;
  /// Replaces `valueInts` with the codes of the values that appeared with the category, in order of appearance.
  void allValueIntsInCategory(int nameInt, std::vector<int>& valueInts) const;

  /// The code of a name, giving it one (and telling onAddCategory) when new; NO_CATEGORY_NAME for an empty name.
  int addCategoryName(const std::string& name);
  /// The code of a value of the category, telling onAddValue when new to it; NO_CATEGORY_VALUE for an
  /// unknown name code. Reserved texts give their reserved codes and are not listed.
  int addCategoryValue(int nameInt, const std::string& value);

  /// Whether names and values are told apart by letter case (the default).
  bool isCaseSensitive() const;
  /// Sets whether letter case tells texts apart; existing codes stay.
  void setCaseSensitive(bool caseSensitive);

  /// Drops every code, telling onClear before and doneClearing after.
  void clear();

  /// Adds a listener; one already registered is not added again.
  void addListener(ListenerPtr listener);
  /// Removes a listener.
  void removeListener(ListenerPtr listener);
  /// Hands every listener to `successor`, which takes this manager's place (a data store
  /// replaced by another behind the same proxy), as a clear tells them: each hears onClear
  /// while this manager's codes still read; then `putInPlace` runs, which puts `successor`
  /// where the listeners look the codes up; then each is registered with `successor` (once)
  /// and no longer here, and hears doneClearing, so that what it resolves from names from
  /// then on gets the successor's codes. One that removes itself on hearing onClear is not
  /// handed over.
  void moveListenersTo(CategoryNameManager& successor, const std::function<void()>& putInPlace);

private:
  /// One table of texts and their codes.
  class Codes;

  std::unique_ptr<Codes> names_;
  std::unique_ptr<Codes> values_;
  /// Per name code, its value codes in order of appearance.
  std::map<int, std::vector<int>> valuesByName_;
  bool caseSensitive_ = true;
  kelCore::ObserverList<Listener> listeners_;
};

}
