/*
 * Preference rules whose effect goes beyond writing one value to one field. Each filteredApply
 * receives an entity's id and its preference message, refuses id 0 with 1, and returns 0 when it
 * succeeds. ShowNameOnlyIn3dRule and DisplayFieldRule work together through the per-entity
 * name-only state in the manager: while it is on, display flags reach the legend set but not the
 * label, and switching it off fills the label from the legend. The file rules turn a file name
 * into a full path or list entry before the base class writes it.
 */
#include "extensions/prefstool/prefrules/CompositeRules.h"

#include <QFileInfo>
#include "core/text/FileUtils.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "plugins/common/prefsdictionary/ToRuleString.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "kelData/kelData.pb.h"
#include "utils/records/ProtobufUtils.h"
#include "utils/text/StringConversion.h"

namespace Orvane::PrefRules
{

namespace
{

/// Local grid types between which the speed-line rule switches.
constexpr int SPEED_RINGS = kelData::LocalGridPrefs::SPEED_RINGS;
constexpr int SPEED_LINE = kelData::LocalGridPrefs::SPEED_LINE;

/// The file-name part of a path: the text after its last slash or backslash.
std::string fileNamePart(const std::string& path)
{
  // Both separators count, whatever the platform: "maps/old\coast.gog" gives "coast.gog". A path
  // that ends in a separator gives an empty name, and one without any is returned whole.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The label's display fields, created when absent.
kelData::DisplayFields* displayFields(kelData::CommonPrefs* common)
{
  return common->mutable_labelprefs()->mutable_displayfields();
}

}

ShowNameOnlyIn3dRule::ShowNameOnlyIn3dRule(PrefRulesManager& manager, const QVariant& value,
  const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter)
  : FilteringRule(nameExpression, entityTypes, categoryFilter), manager_(manager), value_(value)
{
  // Text has to pass the converter and may leave the rule invalid; a value of another type is kept
  // as it is and read with toBool when the rule is applied.
  if (value_.type() == QVariant::String)
    initialize_();
  else
    valid_ = true;
}

ShowNameOnlyIn3dRule::~ShowNameOnlyIn3dRule() = default;

std::string ShowNameOnlyIn3dRule::serialize() const
{
  return std::string();
}

bool ShowNameOnlyIn3dRule::isValid() const
{
  return valid_;
}

std::string ShowNameOnlyIn3dRule::dictionaryName() const
{
  return std::string();
}

std::string ShowNameOnlyIn3dRule::ruleName() const
{
  return PrefRuleFile::LABEL_SHOWNAMEONLYIN3D_KEYWORD;
}

QVariant ShowNameOnlyIn3dRule::value() const
{
  return value_;
}

std::string ShowNameOnlyIn3dRule::valueToString() const
{
  return Orvane::Dictionary::BoolToRuleString().toString(value_, nullptr, {});
}

int ShowNameOnlyIn3dRule::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  if (id == 0)
    return 1;
  const bool nameOnly = value_.toBool();
  const PrefRulesManager::NameOnlyIn3D state =
    nameOnly ? PrefRulesManager::NAME_ONLY_IN_3D_ON : PrefRulesManager::NAME_ONLY_IN_3D_OFF;
  // An entity already in the wanted state is left untouched and 1 is returned, so applying the
  // rule again does not wipe or refill display fields edited in the meantime.
  if (manager_.nameOnlyIn3dSetting(id) == state)
    return 1;
  manager_.setNameOnlyIn3dSetting(id, state);
  return nameOnly ? removeAllDisplayFields_(commonPrefs_(prefs)) : setDisplayFieldsToLegendValues_(commonPrefs_(prefs));
}

void ShowNameOnlyIn3dRule::getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const
{
  // The stacks list field numbers from the entity message downwards. They end at the display-field
  // sets rather than at single flags, because the rule clears or merges a set as a whole.
  tagStacks.push_back({TAG_COMMONPREFS, TAG_COMMONPREFS_LABELPREFS, TAG_LABELPREFS_DISPLAYFIELDS});
  tagStacks.push_back({TAG_COMMONPREFS, TAG_COMMONPREFS_LABELPREFS, TAG_LABELPREFS_LEGENDDISPLAYFIELDS});
}

int ShowNameOnlyIn3dRule::setValueFromString(const QString& text)
{
  const QVariant previous = value_;
  const bool wasValid = valid_;
  // The text goes into the value because initialize_ parses it from there. A text the converter
  // refuses leaves both value and validity as they were, so a rule holding true still holds true
  // after the call returns 1.
  value_ = text;
  initialize_();
  if (valid_)
    return 0;
  // The kept value is already a flag, which is no rule text.
  value_ = previous;
  valid_ = wasValid;
  return 1;
}

// Expects text in value_ and replaces it with the converted flag. A refused text stays in place
// with valid_ false, which is why setValueFromString keeps a copy to go back to.
void ShowNameOnlyIn3dRule::initialize_()
{
  Orvane::Dictionary::BoolToRuleString converter;
  const std::string text = value_.toString().toStdString();
  valid_ = converter.isValidValueString(text);
  if (valid_)
    value_ = converter.fromString(text, nullptr, {});
}

kelData::CommonPrefs* ShowNameOnlyIn3dRule::commonPrefs_(google::protobuf::Message* prefs)
{
  if (!prefs)
    return nullptr;
  const google::protobuf::FieldDescriptor* field = prefs->GetDescriptor()->FindFieldByNumber(TAG_COMMONPREFS);
  // Reflection may ask for a mutable sub-message only on a single message field, so the other
  // kinds are ruled out first. MutableMessage then creates the common preferences when they are
  // absent.
  if (!field || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE || field->is_repeated())
    return nullptr;
  return dynamic_cast<kelData::CommonPrefs*>(prefs->GetReflection()->MutableMessage(prefs, field));
}

int ShowNameOnlyIn3dRule::removeAllDisplayFields_(kelData::CommonPrefs* common)
{
  if (!common)
    return 1;
  kelData::DisplayFields* fields = displayFields(common);
  // The label code must be copied out, since Clear empties the message that owns it.
  const std::string code = fields->labelcode();
  fields->Clear();
  fields->set_labelcode(code);
  return 0;
}

int ShowNameOnlyIn3dRule::setDisplayFieldsToLegendValues_(kelData::CommonPrefs* common)
{
  if (!common)
    return 1;
  kelData::DisplayFields* fields = displayFields(common);
  const std::string code = fields->labelcode();
  // The merge overwrites only what the legend has set; other label fields keep their values. After
  // removeAllDisplayFields_ the label is blank but for its code, so it ends up with the legend's
  // fields. The code is put back because the merge may bring the legend's.
  fields->MergeFrom(common->labelprefs().legenddisplayfields());
  fields->set_labelcode(code);
  return 0;
}

SpeedLinePrefRule::~SpeedLinePrefRule() = default;

int SpeedLinePrefRule::weight() const
{
  return 200;
}

int SpeedLinePrefRule::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  if (id == 0 || !value().canConvert<bool>())
    return 1;
  const google::protobuf::FieldDescriptor* field = prefs->GetDescriptor()->FindFieldByName("commonPrefs");
  // A message type without common preferences has no grid to switch, which counts as success; a
  // field of that name with the wrong form is an error.
  if (!field)
    return 0;
  if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE || field->is_repeated())
    return 1;
  auto* common = dynamic_cast<kelData::CommonPrefs*>(prefs->GetReflection()->MutableMessage(prefs, field));
  if (!common)
    return 1;
  // Checked before mutable_localgrid, which would otherwise create a grid the entity never had.
  if (!common->has_localgrid())
    return 0;
  kelData::LocalGridPrefs* grid = common->mutable_localgrid();
  // Only the two speed types are exchanged. True turns SPEED_RINGS into SPEED_LINE, false turns it
  // back, and a grid of any other type stays as it is.
  const bool speedLine = value().toBool();
  if (speedLine && grid->gridtype() == SPEED_RINGS)
    grid->set_gridtype(kelData::LocalGridPrefs::SPEED_LINE);
  else if (!speedLine && grid->gridtype() == SPEED_LINE)
    grid->set_gridtype(kelData::LocalGridPrefs::SPEED_RINGS);
  return 0;
}

void SpeedLinePrefRule::getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const
{
  RuleToSetPref::getAffectedTagStacks(tagStacks);
  tagStacks.push_back(
    {TAG_COMMONPREFS, kelData::CommonPrefs::kLocalGridFieldNumber, kelData::LocalGridPrefs::kGridTypeFieldNumber});
}

DisplayFieldRule::DisplayFieldRule(PrefRulesManager& manager, const Field* field, const QVariant& value,
  const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter)
  : RuleToSetPref(field, value, nameExpression, entityTypes, categoryFilter), manager_(manager)
{
  // The flags at positions 0, 1, 2, 4 and 7 are written to the label and legend only; the one at
  // position 3, for example, goes to the hover fields too. The choice rests on the order of the
  // name list, so reordering that list changes it.
  const auto& names = PrefRuleFile::LABEL_DISPLAY_NAMES;
  const std::string keyword = field->ruleString();
  extraSet_ = keyword != names[0] && keyword != names[1] && keyword != names[2] && keyword != names[4] &&
              keyword != names[7];
}

DisplayFieldRule::~DisplayFieldRule() = default;

int DisplayFieldRule::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  if (id == 0)
    return 1;
  // With name-only on, writing the flag here would bring back a field that ShowNameOnlyIn3dRule
  // removed from the label.
  if (manager_.nameOnlyIn3dSetting(id) != PrefRulesManager::NAME_ONLY_IN_3D_ON)
    setPref_(id, prefs, value());
  int result = 0;
  // The other sets are written in either state, so the legend is up to date when the label is next
  // filled from it. The result adds up these writes alone and is 0 when all of them succeed.
  for (const int tag : otherSets_())
    result += setPrefWithReplacedTagId_(id, prefs, tag);
  return result;
}

void DisplayFieldRule::getAffectedTagStacks(std::vector<std::deque<int>>& tagStacks) const
{
  RuleToSetPref::getAffectedTagStacks(tagStacks);
  for (const int tag : otherSets_())
  {
    std::deque<int> stack;
    // A stack of another shape is left out here, while filteredApply counts it as a failure.
    if (replacedTagStack_(tag, stack))
      tagStacks.push_back(stack);
  }
}

int DisplayFieldRule::setPrefWithReplacedTagId_(kelData::ObjectId id, google::protobuf::Message* prefs, int tag) const
{
  std::deque<int> stack;
  if (!replacedTagStack_(tag, stack))
    return 1;
  return setPref_(id, prefs, stack, value());
}

bool DisplayFieldRule::replacedTagStack_(int tag, std::deque<int>& stack) const
{
  // The expected shape is common preferences, label preferences, display-field set, flag. Only the
  // third tag changes, so the flag's number has to mean the same flag in each set. On false the
  // stack holds the unreplaced path and must not be used.
  stack = fullyQualifiedTagStack_();
  if (stack.size() != 4 || stack[0] != TAG_COMMONPREFS || stack[1] != TAG_COMMONPREFS_LABELPREFS ||
      stack[2] != TAG_LABELPREFS_DISPLAYFIELDS)
    return false;
  stack[2] = tag;
  return true;
}

std::vector<int> DisplayFieldRule::otherSets_() const
{
  if (extraSet_)
    return {TAG_LABELPREFS_LEGENDDISPLAYFIELDS, TAG_LABELPREFS_HOVERDISPLAYFIELDS};
  return {TAG_LABELPREFS_LEGENDDISPLAYFIELDS};
}

FilePrefRule::FilePrefRule(const QStringList& searchDirectories, const Field* field, const QVariant& value,
  const kelQt::RegExpImpl& nameExpression, const std::set<kelData::ObjectType>& entityTypes,
  const kelData::CategoryFilter& categoryFilter)
  : RuleToSetPref(field, value, nameExpression, entityTypes, categoryFilter), searchDirectories_(searchDirectories)
{
}

FilePrefRule::~FilePrefRule() = default;

int FilePrefRule::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  if (id == 0 || !value().canConvert<QString>())
    return 1;
  std::string fileName = value().toString().toStdString();
  // An empty name skips the search and is written as it is. A name for which no file is found ends
  // the rule with 1 and leaves the preferences unchanged.
  if (!fileName.empty() && !getAdjustedFilename_(value().toString().toStdString(), fileName))
    return 1;
  return setPref_(id, prefs, QString::fromStdString(fileName));
}

bool FilePrefRule::getAdjustedFilename_(const std::string& fileName, std::string& adjusted) const
{
  // Only files are overlay files: a folder of the name, or the search folder itself reached through a name that
  // ends in a slash, is not one.
  const std::string cleaned = kelCore::sanitizeFilename(kelCore::expandEnv(fileName));
  if (QFileInfo(QString::fromStdString(cleaned)).isFile())
  {
    adjusted = cleaned;
    return true;
  }
  // The directories are tried in order and the first hit wins. Any folder in the rule's name is
  // dropped: "old/coast.gog" with the directory "/maps" tries "/maps/coast.gog".
  for (const QString& directory : searchDirectories_)
  {
    const std::string candidate =
      kelCore::sanitizeFilename(QString("%1/%2").arg(directory, QString::fromStdString(fileNamePart(cleaned))).toStdString());
    const QFileInfo info(QString::fromStdString(candidate));
    if (info.isFile())
    {
      // A hit in a search directory is stored as an absolute path, unlike a file found as named,
      // which keeps its cleaned and possibly relative form.
      adjusted = info.absoluteFilePath().toStdString();
      return true;
    }
  }
  return false;
}

FileBaseNamePrefRule::~FileBaseNamePrefRule() = default;

int FileBaseNamePrefRule::filteredApply(kelData::ObjectId id, google::protobuf::Message* prefs)
{
  if (id == 0 || !value().canConvert<QString>())
    return 1;
  const google::protobuf::Message* owner = nullptr;
  const google::protobuf::FieldDescriptor* field = nullptr;
  if (UTILS::protobuf::MessageVisitor::findField(prefs, fullyQualifiedTagStack_(), &owner, &field, false) != 0)
    return 1;
  // The list is first read as one string and then converted to its entries; anything that does not
  // convert ends the rule with 1.
  const QVariant current = Orvane::Dictionary::QtProtobuf::valueFromMessage(owner, field, value().type());
  if (current.type() != QVariant::String)
    return 1;
  const QVariant list = Orvane::Dictionary::QtProtobuf::fromQtVariantPropertyValue(current, QVariant::StringList);
  if (list.type() != QVariant::StringList)
    return 1;
  std::string chosen = value().toString().toStdString();
  const std::string wanted = fileNamePart(chosen);
  for (const QString& entry : list.toStringList())
  {
    const std::string text = entry.toStdString();
    // Only the file-name parts are compared, and the first match is taken with its full text. The
    // value "coast.gog" thus becomes "/maps/coast.gog" if the list holds that entry; without a
    // match the value is passed on as given.
    if (UTILS::compareFileNames(fileNamePart(text), wanted))
    {
      chosen = text;
      break;
    }
  }
  return setPref_(id, prefs, QString::fromStdString(chosen));
}

}
