#pragma once

#include <map>
#include <memory>
#include <string>
#include "kelData/ObjectType.h"
#include "kelData/RegExpFilter.h"

namespace kelData {

class DataStore;
class RegExpFilterFactory;

/// Selects entities by the category values they have at the store's time.
///
/// Per category name the filter holds either nothing (the category does not
/// take part), or a map from value code to a pass flag, or a regular
/// expression, which then decides alone. For a category with a map, an entity
/// whose value is listed passes with that value's flag; one whose value is not
/// listed passes with the flag of UNLISTED_CATEGORY_VALUE (false when absent);
/// one without a value of the category passes with the flag of
/// NO_CATEGORY_VALUE_AT_TIME (false when absent). For a category with a
/// regular expression, an entity passes when the expression matches its value
/// text (an empty text when it has none). An entity passes the filter when it
/// passes every category that takes part; an empty filter passes everything.
/// Codes are those of the store's CategoryNameManager.
///
/// Text form (serialize and deserialize; preference rule files hold it, so it
/// never changes):
///
///     filter   = [ category *( ";" category ) ]
///     category = text ":" [ item *( "," item ) ]
///     item     = "~" text                    a regular expression on the value text
///              | ( "+" | "-" ) choice        "+" passes, "-" does not
///     choice   = "{unlisted}"                every value not listed
///              | "{novalue}"                 no value of the category at the time
///              | text                        one value
///     text     = 1*( byte | "%" HEX HEX )    the UTF-8 bytes of a name, value or expression
///
/// The bytes % ; : , { } " \ and the control bytes (below 0x20, and 0x7F) are
/// written as "%" and two upper-case hexadecimal digits; every other byte as it
/// is; the reader also takes lower-case digits. Nothing else is allowed: no
/// blanks around the separators (blanks inside texts are kept). A category
/// given twice has its items merged, a later one winning. The writer puts
/// the categories in ascending byte order of their names, and within one the
/// expression first, then {unlisted}, {novalue}, then the values in ascending
/// byte order. Example: a filter passing red and blue colours, and every type
/// but "Fighter" (entities without a type too):
///
///     Color:+Blue,+Red;Type:+{unlisted},+{novalue},-Fighter
class CategoryFilter
{
public:
  /// Pass flags of the values of one category, by value code (reserved codes included).
  typedef std::map<int, bool> ValuesCheck;
  /// What the filter holds for one category.
  struct CategoryEntry
  {
    ValuesCheck values;
    RegExpFilterPtr regExp;
  };
  /// The entries by name code.
  typedef std::map<int, CategoryEntry> CategoryCheck;
  /// An entity's category values: value code by name code.
  typedef std::map<int, int> CurrentCategoryValues;

  /// An empty filter on `store` (may be null). With `autoUpdate`, the filter empties
  /// itself when the store's category codes are cleared; the store must then outlive it.
  explicit CategoryFilter(DataStore* store, bool autoUpdate = false);
  /// A copy of the entries and the store; the copy does not update itself.
  CategoryFilter(const CategoryFilter& other);
  ~CategoryFilter();
  /// Takes the other's entries and store (as assign(other, false)).
  CategoryFilter& operator=(const CategoryFilter& other);

  /// Takes the other's entries and store; with `copyAutoUpdate` also its auto-update setting.
  void assign(const CategoryFilter& other, bool copyAutoUpdate);
  /// Whether both are on the same store and hold the same entries (expressions compared by pattern).
  bool operator==(const CategoryFilter& other) const;
  /// Whether they differ.
  bool operator!=(const CategoryFilter& other) const { return !(*this == other); }

  /// The store the codes belong to; may be null.
  DataStore* getDataStore() const { return store_; }

  /// Normalises every category (see simplify(nameInt)).
  void simplify();
  /// Normalises one category without changing what passes: drops value flags equal to
  /// the unlisted flag, false unlisted and no-value flags, and the whole category when it
  /// then passes everything.
  void simplify(int nameInt);
  /// Removes every entry.
  void clear();
  /// Whether the filter holds no entry.
  bool isEmpty() const;

  /// Sets the pass flag of a value (or reserved value) of a category.
  void setValue(int nameInt, int valueInt, bool pass);
  /// Removes the flag of a value of a category; the category stays, possibly empty.
  void removeValue(int nameInt, int valueInt);
  /// Removes everything held for a category.
  void removeName(int nameInt);
  /// Replaces `values` with the category's value flags; empty when it has none.
  void getValues(int nameInt, ValuesCheck& values) const;
  /// The category's regular expression, or null.
  const RegExpFilter* getRegExp(int nameInt) const;
  /// The pattern of the category's regular expression; empty when none.
  std::string getRegExpPattern(int nameInt) const;
  /// Gives the category a regular expression; null removes it.
  void setCategoryRegExp(int nameInt, RegExpFilterPtr regExp);
  /// Whether the category keeps some entity from passing.
  bool nameContributesToFilter(int nameInt) const;
  /// The entries by name code.
  const CategoryCheck& getCategoryFilter() const { return entries_; }

  /// Whether the entity with `id` passes, by its category values at the store's time.
  bool match(ObjectId id) const;
  /// Whether an entity with these category values passes.
  bool matchData(const CurrentCategoryValues& values) const;
  /// Replaces `values` with the category values that the entity has at the store's time.
  static void getCurrentCategoryValues(const DataStore& store, ObjectId id, CurrentCategoryValues& values);

  /// The text form (see the class comment), of the simplified filter when `simplify`;
  /// empty without a store. Codes the store does not know are left out.
  std::string serialize(bool simplify) const;
  /// Replaces the entries with those of the text form; names and values new to the
  /// store get their codes, and expressions are built by `factory`. False, with the
  /// filter unchanged, when the text is not well formed, an expression cannot be built,
  /// or the filter has no store (an empty text is read without one).
  bool deserialize(const std::string& text, RegExpFilterFactory* factory);

private:
  class ClearListener;

  /// Whether an entity with value code `valueInt` (NO_CATEGORY_VALUE_AT_TIME for none) passes the entry.
  bool passes_(const CategoryEntry& entry, int valueInt) const;
  /// Starts or stops following the store's category codes.
  void setAutoUpdate_(bool autoUpdate);

  DataStore* store_;
  CategoryCheck entries_;
  std::shared_ptr<ClearListener> listener_;
};

}
