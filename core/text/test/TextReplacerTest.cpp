/*
 * Checks how %NAME% in a text is replaced by the text of registered variables, and when the
 * objects behind them are deleted. TextReplacer takes each variable over in a unique_ptr, and the
 * variable class here counts its deletions in an int of the test, which makes ownership visible.
 * Text from a variable or from the handler for unknown names is itself expanded again, down to a
 * fixed depth. Adding and deleting return 0 on success and 1 on refusal.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/text/TextReplacer.h"

namespace kelCore
{
namespace
{

/// A variable with a fixed name and text that counts its deletions.
class FixedVariable : public TextReplacer::Replaceable
{
public:
  FixedVariable(std::string name, std::string text, int* deletions = nullptr)
    : name_(std::move(name)), text_(std::move(text)), deletions_(deletions)
  {
  }
  ~FixedVariable() override
  {
    if (deletions_)
      ++*deletions_;
  }
  std::string getText() const override { return text_; }
  std::string getVariableName() const override { return name_; }

private:
  std::string name_;
  std::string text_;
  // Not owned and may be null. The counter must outlive the object, so the tests declare it before
  // the replacer that deletes the object.
  int* deletions_;
};

/// Resolves every undefined variable to a fixed text.
class FixedHandler : public TextReplacer::UndefinedVariableHandler
{
public:
  explicit FixedHandler(std::string text) : text_(std::move(text)) {}
  std::string getText(const std::string&) const override { return text_; }

private:
  std::string text_;
};

TEST(TextReplacerTest, FormatExpandsRegisteredVariables)
{
  TextReplacer replacer;
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("YYYY", "2024")));
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("%A%", "a")));
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("B", "b")));
  // Its text names another variable, so that "%C%" has to be expanded twice to reach "<b>".
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("C", "<%B%>")));
  struct Case
  {
    const char* text;
    const char* expected;
  };
  // Names are read from left to right and a percent sign is used once: in "%A%B%" the name A takes
  // the first two, which leaves "B%" as plain text. A double percent sign stands for a single one,
  // and names are case-sensitive.
  const Case cases[] = {
    {"out_%YYYY%.png", "out_2024.png"},
    {"%FOO%", "%FOO%"},
    {"100%%", "100%"},
    {"100%", "100%"},
    {"a%b", "a%b"},
    {"%A%%B%", "ab"},
    {"%A%B%", "aB%"},
    {"%C%", "<b>"},
    {"%a%", "%a%"},
    {"", ""},
    {"%%%%", "%%"},
    {"%", "%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, replacer.format(c.text)) << c.text;
}

TEST(TextReplacerTest, UndefinedVariablesGoToTheHandler)
{
  TextReplacer replacer;
  // Setting null differs from setting nothing: a fresh replacer leaves "%FOO%" in the text, while
  // here it is dropped.
  replacer.setUndefinedVariableHandler(nullptr);
  EXPECT_EQ("ab", replacer.format("a%FOO%b"));
  replacer.setUndefinedVariableHandler(std::make_shared<FixedHandler>("x"));
  EXPECT_EQ("axb", replacer.format("a%FOO%b"));
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("A", "1")));
  replacer.setUndefinedVariableHandler(std::make_shared<FixedHandler>("[%A%]"));
  EXPECT_EQ("[1]", replacer.format("%FOO%"));
}

TEST(TextReplacerTest, SelfReferenceStopsAfterFiveExpansions)
{
  TextReplacer replacer;
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("S", "s%S%")));
  // Each expansion puts one "s" in front of a new "%S%"; after the fifth the name is left as it
  // stands, so a cycle ends.
  EXPECT_EQ("sssss%S%", replacer.format("%S%"));
  // A handler whose text names an undefined variable recurses the same bounded way.
  TextReplacer handled;
  handled.setUndefinedVariableHandler(std::make_shared<FixedHandler>("h%U%"));
  EXPECT_EQ("hhhhh%U%", handled.format("%U%"));
}

TEST(TextReplacerTest, AddReplaceableRefusesInvalidNames)
{
  int deletions = 0;
  TextReplacer replacer;
  EXPECT_EQ(1, replacer.addReplaceable(nullptr));
  // The replacer owns the object even when it refuses the name, so the seven refused ones must all
  // be deleted.
  for (const char* name : {"%A%B%", "%%", "", "%A", "A%", "A%B", "%"})
    EXPECT_EQ(1, replacer.addReplaceable(std::make_unique<FixedVariable>(name, "x", &deletions))) << name;
  EXPECT_EQ(7, deletions);
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("A", "x")));
  EXPECT_EQ("x", replacer.format("%A%"));
}

TEST(TextReplacerTest, AddReplaceableReplacesAnotherObjectOfTheSameName)
{
  int firstDeletions = 0;
  int secondDeletions = 0;
  {
    // The inner scope destroys the replacer, which must then delete the variable it still holds.
    TextReplacer replacer;
    EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("A", "1", &firstDeletions)));
    EXPECT_EQ(0, firstDeletions);
    EXPECT_EQ("1", replacer.format("%A%"));
    // "%A%" and "A" are the same name, so the first object is deleted at this point.
    EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("%A%", "2", &secondDeletions)));
    EXPECT_EQ(1, firstDeletions);
    EXPECT_EQ("2", replacer.format("%A%"));
  }
  EXPECT_EQ(1, secondDeletions);
}

TEST(TextReplacerTest, DeleteReplaceableByNameOrObject)
{
  int deletions = 0;
  TextReplacer replacer;
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("A", "1", &deletions)));
  EXPECT_EQ(0, replacer.deleteReplaceable("A"));
  EXPECT_EQ(1, deletions);
  EXPECT_EQ(1, replacer.deleteReplaceable("%A%"));
  EXPECT_EQ(0, replacer.addReplaceable(std::make_unique<FixedVariable>("A", "1", &deletions)));
  EXPECT_EQ(0, replacer.deleteReplaceable("%A%"));
  EXPECT_EQ(2, deletions);
  EXPECT_EQ(1, replacer.deleteReplaceable("A"));
  EXPECT_EQ(1, replacer.deleteReplaceable("%A%B%"));
  // The cast selects the overload that takes an object and not a name.
  EXPECT_EQ(1, replacer.deleteReplaceable(static_cast<TextReplacer::Replaceable*>(nullptr)));

  auto made = std::make_unique<FixedVariable>("B", "1", &deletions);
  // The address is taken before the move, which leaves made empty. It is valid only until the
  // object is deleted below.
  auto* registered = made.get();
  EXPECT_EQ(0, replacer.addReplaceable(std::move(made)));
  EXPECT_EQ(0, replacer.deleteReplaceable(registered));
  EXPECT_EQ(3, deletions);

  // An object that is not registered is neither removed nor deleted.
  FixedVariable unregistered("C", "1", nullptr);
  // This object lives on the stack, so a delete by the replacer would be undefined behaviour.
  EXPECT_EQ(1, replacer.deleteReplaceable(&unregistered));
  EXPECT_EQ("%B%", replacer.format("%B%"));
}

}
}
