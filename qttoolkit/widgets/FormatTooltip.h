#pragma once

#include <QString>

namespace kelQt {

/// The house style of rich-text tool tips: the title in bold followed by the hot-key marker
/// HOT_KEY_TAG and, when the description is not empty, the description as an indented paragraph.
/// A '%' in the title or the description is kept literally.
QString formatTooltip(const QString& title, const QString& description);

}
