/*
 * Mirrors a settings key as a text and ties it to a line edit or file selector. Both bindings show
 * the cached text first and then connect both directions, so a change in one bound widget reaches
 * the others through the settings and valueChanged.
 */
#include <QLineEdit>
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/settings/BoundStringSetting.h"

namespace kelQt {

BoundStringSetting::BoundStringSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_(metaData).toString())
{
}

BoundStringSetting::BoundStringSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_().toString())
{
}

QString BoundStringSetting::value() const
{
  return value_;
}

void BoundStringSetting::bindTo(QLineEdit* lineEdit, bool populateToolTip)
{
  if (populateToolTip)
    setToolTip_(lineEdit);
  lineEdit->setText(value_);
  // textChanged fires for typing as well as for setText, so each edit reaches the key at once, and
  // this connection has to follow the initial setText.
  connect(lineEdit, &QLineEdit::textChanged, this, &BoundStringSetting::setValue);
  connect(this, &BoundStringSetting::valueChanged, lineEdit, &QLineEdit::setText);
}

void BoundStringSetting::bindTo(FileSelectorWidget* fileSelector, bool populateToolTip)
{
  if (populateToolTip)
    setToolTip_(fileSelector);
  fileSelector->setFilename(value_);
  connect(fileSelector, &FileSelectorWidget::filenameChanged, this, &BoundStringSetting::setValue);
  connect(this, &BoundStringSetting::valueChanged, fileSelector, &FileSelectorWidget::setFilename);
}

void BoundStringSetting::setValue(const QString& v)
{
  // A null and an empty QString compare equal, so changing one for the other writes nothing.
  if (v != value_)
    writeValue_(v);
}

void BoundStringSetting::updateValue_(const QVariant& value)
{
  if (replaceCache_(value_, value.toString()))
    emit valueChanged(value_);
}

}
