#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Ternelo2 {
namespace BookmarkEvents {

/// The reference documentation of one bookmark event type: its name, its
/// category tag, the fields of its text form and examples of that form.
struct EventDocumentation
{
  /// One field of an event's text form.
  struct Argument
  {
    std::string name;
    std::string description;
    bool required = false;
  };

  EventDocumentation(const std::string& eventName, const std::string& eventTag);

  void addArgument(const std::string& argumentName, const std::string& argumentDescription, bool isRequired);
  void addExample(const std::string& text);
  /// The text between escaped double quotes, as the text forms quote a field.
  static std::string quote(const std::string& text);

  std::string name;
  std::string tag;
  std::string description;
  std::vector<Argument> arguments;
  std::vector<std::string> examples;
};

/// Writes the documentation records of event types in one layout.
class DocumentationFormatter
{
public:
  virtual ~DocumentationFormatter() = default;
  virtual void write(const EventDocumentation& documentation) = 0;
};
/// Writes each record as a section of plain text.
class OstreamDocumentationFormatter : public DocumentationFormatter
{
public:
  explicit OstreamDocumentationFormatter(std::ostream& out);
  void write(const EventDocumentation& documentation) override;

private:
  std::ostream& out_;
};

/// Writes a LaTeX chapter, its head at construction and one section per
/// record. Texts are written unchanged, without LaTeX escapes.
class LatexFormatter : public DocumentationFormatter
{
public:
  explicit LatexFormatter(std::ostream& out);
  void write(const EventDocumentation& documentation) override;

private:
  std::ostream& out_;
};

}
}
