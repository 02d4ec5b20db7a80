#pragma once

#include <map>
#include <memory>
#include <string>

namespace kelCore
{

/// Expands variables written as %NAME% in a text. Each variable is a Replaceable object
/// that supplies its current text; variables without one are resolved by an exchangeable
/// handler. "%%" gives "%". Values holding '%' are expanded again, through at most five
/// levels of nesting. The replacer owns its variables and shares the handler. No locking:
/// do not change variables or the handler while another thread formats.
class TextReplacer
{
public:
  /// A variable of the replacer: its name and its current text.
  class Replaceable
  {
  public:
    virtual ~Replaceable() = default;
    /// The variable's current value.
    virtual std::string getText() const = 0;
    /// The variable's name, with or without the surrounding percent signs.
    virtual std::string getVariableName() const = 0;
  };

  /// Supplies the text of variables that have no Replaceable.
  class UndefinedVariableHandler
  {
  public:
    virtual ~UndefinedVariableHandler() = default;
    /// The text to put in place of `variable` (given with its percent signs).
    virtual std::string getText(const std::string& variable) const = 0;
  };

  /// No variables; undefined variables stay as written (IgnoreUndefinedVariables).
  TextReplacer();
  /// Deletes every registered variable.
  virtual ~TextReplacer();

  // The replacer owns its variable objects, so it is not copied.
  TextReplacer(const TextReplacer&) = delete;
  TextReplacer& operator=(const TextReplacer&) = delete;

  /// The text with its variables expanded.
  std::string format(const std::string& text) const;

  /// Registers a variable under its name in %NAME% form. 0 registered (replacing and deleting an older one of the same name), 1 refused (null, or an invalid name: deleted at once).
  int addReplaceable(std::unique_ptr<Replaceable> replaceable);
  /// Deletes the variable of that name (with or without percent signs); 0 removed, 1 no such variable.
  int deleteReplaceable(const std::string& name);
  /// Deletes the variable registered under the object's name; 0 removed, 1 not removed.
  int deleteReplaceable(Replaceable* replaceable);

  /// Replaces the handler of undefined variables; null makes them expand to nothing.
  void setUndefinedVariableHandler(std::shared_ptr<UndefinedVariableHandler> handler);

private:
  /// Expands the variables of `text`; `depth` bounds the nesting of values.
  std::string formatImpl_(const std::string& text, int depth) const;
  /// The replacement of one variable text (with its percent signs).
  std::string evaluate_(const std::string& variable, int depth) const;
  /// The %NAME% key of a name, or "" when it is invalid.
  std::string validateName_(const std::string& name) const;

  std::map<std::string, std::unique_ptr<Replaceable>> replaceables_;
  std::shared_ptr<UndefinedVariableHandler> undefinedHandler_;
};

/// Leaves an undefined variable in the output as written.
class IgnoreUndefinedVariables : public TextReplacer::UndefinedVariableHandler
{
public:
  /// Returns `variable` unchanged.
  std::string getText(const std::string& variable) const override;
};

}
