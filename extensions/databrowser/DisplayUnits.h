#pragma once

#include <memory>
#include <QObject>
#include <QString>

namespace kelCore { class DatumConvert; class TextFormatter; class UnitContextAdapter; class UnitContextFormatter; }
namespace UTILS { class UnitContext; class UnitRegistry; }

namespace Orvane::DataBrowser
{

/// The unit choices of a window: the registry's context of the window's name (one of its own
/// without a registry) and the text formatter of its values, which follows the context's time
/// format and zone, units, precisions, frame and datums and converts datums with the host's converter.
class DisplayUnits
{
public:
  /// The registry and the converter may be null; without a converter the core's magnetic one converts.
  DisplayUnits(UTILS::UnitRegistry* registry, const QString& name, std::shared_ptr<kelCore::DatumConvert> datumConvert);
  ~DisplayUnits();

  DisplayUnits(const DisplayUnits&) = delete;
  DisplayUnits& operator=(const DisplayUnits&) = delete;

  UTILS::UnitContext* context() const;
  const kelCore::TextFormatter& formatter() const;

private:
  /// Takes the context's current choices into the formatter's.
  void follow_();

  std::unique_ptr<UTILS::UnitContext> ownContext_;
  UTILS::UnitContext* context_;
  std::unique_ptr<kelCore::UnitContextAdapter> formatterUnits_;
  std::unique_ptr<kelCore::UnitContextFormatter> formatter_;
  QMetaObject::Connection following_;
};

}
