#pragma once

#include <string>
#include <vector>

/// The value id of no value: a failed look-up or an empty slot.
inline constexpr int CAT_VAL_NO_ID = -1;
/// The value id of an entity that has no value for a category ("No Value").
inline constexpr int CAT_VAL_NO_VAL = -2;
/// The value id of a value that is not among the category's listed values ("Unlisted Value").
inline constexpr int CAT_VAL_UNLISTED_VAL = -3;
inline constexpr char CAT_VAL_NO_VAL_TEXT[] = "No Value";
inline constexpr char CAT_VAL_UNLISTED_VAL_TEXT[] = "Unlisted Value";

/// The text of one category: its name and its value strings, a value's id being its position.
class CategoryStrings
{
public:
  explicit CategoryStrings(const std::string& name) : name_(name) {}
  virtual ~CategoryStrings() = default;

  const std::string& name() const { return name_; }
  /// Replaces the name, without any check.
  void setCategoryNameString(const std::string& name) { name_ = name; }
  /// The value of the id; "No Value" for -2, "Unlisted Value" for -3, "" for any other id.
  std::string getCategoryValueString(int valueId) const;
  /// Appends the value (its id is the former count); an empty one is reported and appended all the same.
  void appendValueString(const std::string& value);
  /// Removes the first equal value; the later ones move down one id.
  void removeCategoryValue(const std::string& value);
  /// Replaces the value of an id in the list; nothing for other ids.
  void renameCategoryValue(int valueId, const std::string& value);
  const std::vector<std::string>& values() const { return values_; }

private:
  std::string name_;
  std::vector<std::string> values_;
};
