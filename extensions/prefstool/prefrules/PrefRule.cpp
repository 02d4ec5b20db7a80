/*
 * Implements the two kinds of entry in a rule list: comments, which select no entity and change
 * nothing, and filtering rules, which select entities by kind, name and category values. For a
 * filtering rule, applying means describing the entity from the data store, matching that
 * description against the three selectors and handing the writable preference message to the
 * derived class. The change reaches the store only if the transaction that produced the message is
 * committed. Callers that already hold a description can skip the lookup and apply to the message
 * directly, and they then decide about the commit.
 */
#include "extensions/prefstool/prefrules/PrefRule.h"

#include <algorithm>
#include "kelData/CategoryFilter.h"
#include "kelData/kelData.pb.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

namespace Orvane::PrefRules
{

// Each break character is replaced singly, so the length stays the same and "a\r\nb" gets two
// blanks between its letters.
std::string commentOnOneLine(const std::string& comments)
{
  std::string line = comments;
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

PrefRule::~PrefRule() = default;

int PrefRule::weight() const
{
  return DEFAULT_RULE_WEIGHT;
}

// Blank text has no start position, so that test must come before the character is read. "  #
// note" passes, while "note" and a lone "/" are rejected. A line break does not count as blank
// here.
bool PrefRule::isCommentText_(const std::string& comments)
{
  const size_t start = comments.find_first_not_of(" \t");
  return start == std::string::npos || comments[start] == '#' || comments.compare(start, 2, "//") == 0;
}

CommentRule::CommentRule(const std::string& text, bool serialize) : serialize_(serialize), text_(text) {}

CommentRule::~CommentRule() = default;

std::string CommentRule::serialize() const
{
  // An unserialized comment gives no text at all, not even a line break, whereas a blank one still
  // gives its empty line.
  if (!serialize_)
    return std::string();
  // Reading drops the blanks, tabs and carriage returns at the end of a line.
  const size_t end = text_.find_last_not_of(" \t\r");
  // "# a" followed by a blank and a tab is written as "# a" and a line break. Trimming here makes
  // the written line equal to what is read back.
  return (end == std::string::npos ? std::string() : text_.substr(0, end + 1)) + "\n";
}

int CommentRule::apply(kelData::ObjectId, kelData::DataStore&)
{
  return 0;
}

// Null for every comment, so code that handles mixed rules must test the filter before using it.
const kelData::CategoryFilter* CommentRule::categoryFilter() const
{
  return nullptr;
}

bool CommentRule::isValid() const
{
  return true;
}

std::string CommentRule::dictionaryName() const
{
  return std::string();
}

// No entity matches a comment, so the result is the one for a rule that was not applied.
int CommentRule::applyToEntity(kelData::ObjectId, kelData::ObjectType, const std::string&, const CategoryValues&,
  google::protobuf::Message*)
{
  return 1;
}

std::string CommentRule::ruleName() const
{
  return text_;
}

QVariant CommentRule::value() const
{
  return QVariant();
}

std::string CommentRule::valueToString() const
{
  return std::string();
}

kelQt::RegExpImpl CommentRule::nameFilter() const
{
  return kelQt::RegExpImpl(std::string(), kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP);
}

// Nothing fills this set, so a comment applies to no kind of entity.
const std::set<kelData::ObjectType>& CommentRule::entityTypes() const
{
  return entityTypes_;
}

std::string CommentRule::comments() const
{
  return text_;
}

// Rejected text leaves the old comment in place. The text is checked before its line breaks are
// replaced.
int CommentRule::setComments(const std::string& comments)
{
  if (!isCommentText_(comments))
    return 1;
  text_ = commentOnOneLine(comments);
  return 0;
}

std::string CommentRule::serializedSimplifiedCategoryFilter() const
{
  return std::string();
}

void CommentRule::setLineNumber(int line)
{
  lineNumber_ = line;
}

int CommentRule::lineNumber() const
{
  return lineNumber_;
}

// The filter's text is taken from the member copy, which is ready by then because the header
// declares the filter before the text. Members are initialized in that order, whatever the order
// written here.
FilteringRule::FilteringRule(const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter)
  : nameExpression_(nameExpression),
    entityTypes_(entityTypes),
    categoryFilter_(std::make_unique<kelData::CategoryFilter>(categoryFilter)),
    simplifiedCategoryFilter_(categoryFilter_->serialize(true))
{
}

// Defaulted here, where the category filter is a complete type; the header only forward-declares
// it.
FilteringRule::~FilteringRule() = default;

// Returns 1 only when the entity offers no preferences to change. An entity that the rule does not
// select gives 0 as well, with its transaction dropped uncommitted.
int FilteringRule::apply(kelData::ObjectId id, kelData::DataStore& store)
{
  if (id == 0)
    return 1;
  kelData::DataStore::Transaction txn;
  kelData::ObjectType type = kelData::NONE;
  std::string name;
  CategoryValues values;
  google::protobuf::Message* prefs = getEntityPrefInfo(id, store, txn, type, name, values);
  if (!prefs)
    return 1;
  if (applyToEntity(id, type, name, values, prefs) == 0)
    txn.commit();
  return 0;
}

const kelData::CategoryFilter* FilteringRule::categoryFilter() const
{
  return categoryFilter_.get();
}

int FilteringRule::applyToEntity(kelData::ObjectId id, kelData::ObjectType type, const std::string& name,
  const CategoryValues& categoryValues, google::protobuf::Message* prefs)
{
  // Matching is repeated here because callers may come with a description they made themselves.
  // The derived class thus sees only selected entities and a message that is not null.
  if (!prefs || id == 0 || !doesEntityMatch(type, name, categoryValues))
    return 1;
  return filteredApply(id, prefs);
}

kelQt::RegExpImpl FilteringRule::nameFilter() const
{
  return nameExpression_;
}

const std::set<kelData::ObjectType>& FilteringRule::entityTypes() const
{
  return entityTypes_;
}

std::string FilteringRule::comments() const
{
  return comments_;
}

int FilteringRule::setComments(const std::string& comments)
{
  if (!isCommentText_(comments))
    return 1;
  comments_ = commentOnOneLine(comments);
  return 0;
}

std::string FilteringRule::serializedSimplifiedCategoryFilter() const
{
  return simplifiedCategoryFilter_;
}

void FilteringRule::setLineNumber(int line)
{
  lineNumber_ = line;
}

int FilteringRule::lineNumber() const
{
  return lineNumber_;
}

EnforceEntityPrefValues* FilteringRule::enforcer() const
{
  return enforcer_;
}

// The pointer is borrowed: the rule never deletes it, so the enforcer has to outlive its use by
// the rule.
void FilteringRule::setEnforcer(EnforceEntityPrefValues* enforcer)
{
  enforcer_ = enforcer;
}

// All three selectors must agree, and the category values are compared only when kind and name
// fit. An empty set of kinds selects nothing.
bool FilteringRule::doesEntityMatch(kelData::ObjectType type, const std::string& name,
  const CategoryValues& categoryValues) const
{
  return entityTypes_.count(type) != 0 && nameExpression_.match(name) && categoryFilter_->matchData(categoryValues);
}

// The text dates from construction and is not changed afterwards, so the filter can be rebuilt
// from it any number of times. The factory lets the filter create its regular expressions.
void FilteringRule::resetCategoryFilter()
{
  kelQt::RegExpFilterFactoryImpl factory;
  categoryFilter_->deserialize(simplifiedCategoryFilter_, &factory);
}

// How much is filled in depends on where it stops: id 0 sets nothing, missing common preferences
// leave only the kind set, and a kind without preferences still gets name and category values.
google::protobuf::Message* FilteringRule::getEntityPrefInfo(kelData::ObjectId id, kelData::DataStore& store,
  kelData::DataStore::Transaction& txn, kelData::ObjectType& type, std::string& name, CategoryValues& categoryValues)
{
  if (id == 0)
    return nullptr;
  type = store.objectType(id);
  {
    // The name is copied out because the common preferences are only borrowed under this inner
    // transaction, which ends with the block, before the writable message is requested.
    kelData::DataStore::Transaction nameTxn;
    const kelData::CommonPrefs* common = store.commonPrefs(id, &nameTxn);
    if (!common)
      return nullptr;
    name = common->name();
  }
  kelData::CategoryFilter::getCurrentCategoryValues(store, id, categoryValues);
  switch (type)
  {
  case kelData::PLATFORM: return store.mutable_platformPrefs(id, &txn);
  case kelData::BEAM: return store.mutable_beamPrefs(id, &txn);
  case kelData::GATE: return store.mutable_gatePrefs(id, &txn);
  case kelData::LASER: return store.mutable_laserPrefs(id, &txn);
  case kelData::PROJECTOR: return store.mutable_projectorPrefs(id, &txn);
  case kelData::LOB_GROUP: return store.mutable_lobGroupPrefs(id, &txn);
  case kelData::CUSTOM_RENDERING: return store.mutable_customRenderingPrefs(id, &txn);
  default: return nullptr;
  }
}

bool FilteringRule::doesEntityMatchRule(kelData::ObjectId id, const FilteringRule& rule, kelData::DataStore& store)
{
  if (id == 0)
    return false;
  kelData::DataStore::Transaction txn;
  kelData::ObjectType type = kelData::NONE;
  std::string name;
  CategoryValues values;
  // The rule is asked only after the description is complete. The writable message is used just as
  // a sign that the entity has preferences, and its transaction ends uncommitted.
  return getEntityPrefInfo(id, store, txn, type, name, values) && rule.doesEntityMatch(type, name, values);
}

}
