#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include "kelData/ObjectType.h"

namespace Orvane::PrefRules
{

/// Saved enforcement marks of one entity, as callers hold them.
class EnforcementMemento
{
public:
  virtual ~EnforcementMemento();
};

/// The marks of one entity as a memento.
class Memento : public EnforcementMemento
{
public:
  explicit Memento(const std::set<uint64_t>& hashes);
  const std::set<uint64_t>& hashes() const { return hashes_; }

private:
  std::set<uint64_t> hashes_;
};

/**
 * The preference fields of one entity that a user set by hand. A field is
 * named by its tag stack and kept as the stack's hash: the sum of tag i times
 * 100 to the power i, for stacks of at most 13 tags below 100.
 */
class EnforcePrefValues
{
public:
  EnforcePrefValues();
  virtual ~EnforcePrefValues();

  /// The hash of the stack in `hash`; true when the stack cannot be hashed (a tag above 99, or 14 tags or more).
  bool tagStackToHash(const std::deque<int>& tagStack, uint64_t& hash) const;
  /// Marks the field; an unhashable stack changes nothing.
  void addEnforce(const std::deque<int>& tagStack);
  /// Unmarks the field; an unhashable stack changes nothing.
  void removeEnforce(const std::deque<int>& tagStack);
  /// Whether the field is marked; false for an unhashable stack.
  bool isEnforced(const std::deque<int>& tagStack) const;
  /// Whether no field is marked.
  bool empty() const;
  /// A copy of the marks; the caller owns it.
  std::unique_ptr<Memento> createMemento() const;
  /// Makes the marks a copy of those of a Memento; anything else changes nothing.
  void restoreMemento(const EnforcementMemento* memento);

private:
  std::set<uint64_t> hashes_;
};

/**
 * The hand-set preference fields of every entity. While disabled no field
 * counts as enforced, and asking about a marked field drops its mark; marks
 * are still added.
 */
class EnforceEntityPrefValues
{
public:
  EnforceEntityPrefValues();
  virtual ~EnforceEntityPrefValues();

  void setEnabled(bool enabled);
  bool isEnabled() const;
  /// Marks a field of the entity, giving the entity an entry when it has none.
  void addEnforcement(kelData::ObjectId id, const std::deque<int>& tagStack);
  /// Unmarks a field; the entity's entry goes when its last mark does.
  void removeEnforcement(kelData::ObjectId id, const std::deque<int>& tagStack);
  /// Whether the field is enforced for the entity; while disabled, false, and the asked mark is dropped.
  bool isEnforced(kelData::ObjectId id, const std::deque<int>& tagStack);
  /// Forgets the entity's marks.
  void removeId(kelData::ObjectId id);
  /// Forgets every mark; the enabled flag stays.
  void clear();
  /// A copy of the entity's marks, or null when it has no entry.
  std::unique_ptr<EnforcementMemento> createMemento(kelData::ObjectId id) const;
  /// Puts back saved marks: a memento with marks replaces the entity's, anything else deletes them.
  void restoreMemento(kelData::ObjectId id, const EnforcementMemento* memento);

private:
  bool enabled_ = true;
  std::map<kelData::ObjectId, std::unique_ptr<EnforcePrefValues>> entities_;
};

}
