#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "extensions/databrowser/DisplayUnits.h"
#include "utils/qt/UnitContextAdapter.h"
#include "utils/qt/UnitRegistry.h"

namespace Orvane::DataBrowser
{

DisplayUnits::DisplayUnits(UTILS::UnitRegistry* registry, const QString& name,
  std::shared_ptr<kelCore::DatumConvert> datumConvert)
  : ownContext_(registry ? nullptr : std::make_unique<UTILS::UnitContextAdapter>()),
    context_(registry ? registry->getOrCreateContext(name) : ownContext_.get()),
    formatterUnits_(std::make_unique<kelCore::UnitContextAdapter>()),
    formatter_(std::make_unique<kelCore::UnitContextFormatter>(formatterUnits_.get()))
{
  if (datumConvert)
    formatterUnits_->setDatumConvert(std::move(datumConvert));
}

DisplayUnits::~DisplayUnits() = default;

UTILS::UnitContext* DisplayUnits::context() const { return context_; }

const kelCore::TextFormatter& DisplayUnits::formatter() const { return *formatter_; }

}
