#pragma once

#include <QColor>
#include <QColorDialog>
#include <QString>

class QWidget;

namespace kelQt {

/// The modal colour dialog that colour widgets open, with the arguments of
/// QColorDialog::getColor. Qt's own dialog is used unless another implementation is put in place.
class ColorDialogApi
{
public:
  virtual ~ColorDialogApi() {}
  /// The colour chosen; an invalid colour when cancelled.
  virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
    QColorDialog::ColorDialogOptions options) = 0;
};

}
