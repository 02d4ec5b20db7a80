#include "qttoolkit/widgets/FormatTooltip.h"

#include "qttoolkit/settings/ActionRegistry.h"

namespace kelQt {

QString formatTooltip(const QString& title, const QString& description)
{
  // One multi-argument arg() call fills every place at once, so a '%' in the texts stays literal.
  if (description.isEmpty())
    return QString("<strong>%1%2</strong>").arg(title, HOT_KEY_TAG);
  return QString("<strong>%1%2</strong><div style=\"margin-left: 1em; margin-right: 1em;\"><p>%3</p></div>")
    .arg(title, HOT_KEY_TAG, description);
}

}
