#pragma once

#include <QObject>

namespace kelCore { class UnitContext; }
namespace UTILS { class UnitRegistry; }

namespace Orvane { namespace LabelContent {

/// Keeps a label unit context in step with the program's unit registry: it
/// takes the registry's reference year and datum converter now and on every
/// change, and, when asked, the time format and time precision of the
/// registry's global context. Every other unit stays the context's own, since
/// each label sets those from its own preferences. The context must outlive
/// the bridge; GUI thread only.
class UnitRegistryBridge : public QObject
{
  Q_OBJECT

public:
  /// Which of the registry's choices the context follows besides its year and datum converter.
  enum Follows
  {
    YEAR_AND_DATUM,
    YEAR_DATUM_AND_TIME
  };

  UnitRegistryBridge(const UTILS::UnitRegistry& registry, kelCore::UnitContext& units, Follows follows);
  ~UnitRegistryBridge() override;

private:
  kelCore::UnitContext& units_;
};

} }
