#pragma once

#include <memory>
#include <QString>

namespace kelCore { class TextFormatter; class UnitContextAdapter; class UnitContextFormatter; }
namespace UTILS { class UnitContext; class UnitRegistry; }

namespace Orvane::DataBrowser
{

/// The unit choices of a window: the registry's context of the window's name (one of its own
/// without a registry) and the text formatter of its values, which formats with the standard
/// display choices.
class DisplayUnits
{
public:
  /// The registry may be null.
  DisplayUnits(UTILS::UnitRegistry* registry, const QString& name);
  ~DisplayUnits();

  DisplayUnits(const DisplayUnits&) = delete;
  DisplayUnits& operator=(const DisplayUnits&) = delete;

  UTILS::UnitContext* context() const;
  const kelCore::TextFormatter& formatter() const;

private:
  std::unique_ptr<UTILS::UnitContext> ownContext_;
  UTILS::UnitContext* context_;
  std::unique_ptr<kelCore::UnitContextAdapter> formatterUnits_;
  std::unique_ptr<kelCore::UnitContextFormatter> formatter_;
};

}
