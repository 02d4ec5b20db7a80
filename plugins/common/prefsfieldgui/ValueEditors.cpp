#include "plugins/common/prefsfieldgui/ValueEditors.h"

#include <cmath>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QSignalBlocker>
#include <QSpinBox>
#include "core/time/Angle.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "utils/qt/QtUtils.h"

namespace Orvane::Dictionary
{

namespace
{

constexpr double KEEP_MAXIMUM_TOLERANCE = 1e-06;

/// The degrees wrapped into [minimum, maximum); the maximum itself stays with `keepMaximum`.
double wrappedDegrees(double degrees, double minimum, double maximum, bool keepMaximum)
{
  if (keepMaximum && std::fabs(degrees - maximum) < KEEP_MAXIMUM_TOLERANCE)
    return degrees;
  const double span = maximum - minimum;
  double offset = std::fmod(degrees - minimum, span);
  if (offset < 0)
    offset += span;
  // A tiny negative offset rounds up to the span itself, which is the minimum again.
  if (offset >= span)
    offset = 0;
  return minimum + offset;
}

/// The radius within [minimum, maximum].
double clampedRadius(double radius, double minimum, double maximum)
{
  if (radius < minimum)
    return minimum;
  if (radius > maximum)
    return maximum;
  return radius;
}

/// A right-aligned spin box within the limits that reports a value only once it is typed in full.
template <class SpinBox, class Value>
SpinBox* newSpinBox(QWidget* parent, Value minimum, Value maximum)
{
  auto* spin = new SpinBox(parent);
  spin->setAlignment(Qt::AlignRight);
  spin->setRange(minimum, maximum);
  spin->setKeyboardTracking(false);
  return spin;
}

/// Shows a value in a spin box without reporting it back as an edit.
template <class SpinBox, class Value>
void showInSpinBox(QWidget* editor, Value value)
{
  if (auto* spin = qobject_cast<SpinBox*>(editor))
  {
    const QSignalBlocker blocker(spin);
    spin->setValue(value);
  }
}

}

HexPropertyManager::HexPropertyManager(const QString& prefix, int digits, int base, QChar fill,
  const QString& suffix, QObject* parent)
  : QtVariantPropertyManager(parent),
    prefix_(prefix),
    digits_(digits),
    base_(base),
    fill_(fill),
    suffix_(suffix)
{
}

QString HexPropertyManager::valueText(const QtProperty* property) const
{
  return QCoreApplication::translate("QtVariantPropertyManager", "%1%2%3")
    .arg(prefix_, QString("%1").arg(value(property).toInt(), digits_, base_, fill_), suffix_);
}

HexEditorFactory::HexEditorFactory(int minimum, int maximum, int, QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent),
    minimum_(minimum),
    maximum_(maximum)
{
}

QWidget* HexEditorFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent)
{
  auto* spin = newSpinBox<QSpinBox>(parent, minimum_, maximum_);
  spin->setPrefix(tr("0x"));
  spin->setDisplayIntegerBase(16);
  spin->setValue(manager->value(property).toInt());
  connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &HexEditorFactory::slotSetValue_);
  return spin;
}

void HexEditorFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  showInSpinBox<QSpinBox>(editor, value.toInt());
}

void HexEditorFactory::slotSetValue_(int value)
{
  setManagerValues(value);
}

RadiansPropertyManager::RadiansPropertyManager(double minimum, double maximum, bool keepMaximum, QObject* parent)
  : QtVariantPropertyManager(parent),
    minimum_(minimum),
    maximum_(maximum),
    keepMaximum_(keepMaximum)
{
}

QString RadiansPropertyManager::valueText(const QtProperty* property) const
{
  const double degrees =
    wrappedDegrees(value(property).toDouble() * kelCore::RAD2DEG, minimum_, maximum_, keepMaximum_);
  return QCoreApplication::translate("QtVariantPropertyManager", "%1 deg").arg(degrees);
}

RadiansToDegreesFactory::RadiansToDegreesFactory(double minimum, double maximum, bool keepMaximum, QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent),
    minimum_(minimum),
    maximum_(maximum),
    keepMaximum_(keepMaximum)
{
}

double RadiansToDegreesFactory::adjustValue_(double degrees) const
{
  return wrappedDegrees(degrees, minimum_, maximum_, keepMaximum_);
}

QWidget* RadiansToDegreesFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* spin = newSpinBox<QDoubleSpinBox>(parent, minimum_, maximum_);
  spin->setSuffix(tr(" deg"));
  spin->setDecimals(3);
  spin->setValue(adjustValue_(manager->value(property).toDouble() * kelCore::RAD2DEG));
  connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &RadiansToDegreesFactory::slotSetValue);
  return spin;
}

void RadiansToDegreesFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  showInSpinBox<QDoubleSpinBox>(editor, adjustValue_(value.toDouble() * kelCore::RAD2DEG));
}

void RadiansToDegreesFactory::slotSetValue(double degrees)
{
  setManagerValues(degrees * kelCore::DEG2RAD);
}

DiameterPropertyManager::DiameterPropertyManager(double minimum, double maximum, QObject* parent)
  : QtVariantPropertyManager(parent),
    minimum_(minimum),
    maximum_(maximum)
{
}

QString DiameterPropertyManager::valueText(const QtProperty* property) const
{
  return QCoreApplication::translate("QtVariantPropertyManager", "%1")
    .arg(clampedRadius(value(property).toDouble() / 2.0, minimum_, maximum_));
}

DiameterToRadiusFactory::DiameterToRadiusFactory(double minimum, double maximum, QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent),
    minimum_(minimum),
    maximum_(maximum)
{
}

double DiameterToRadiusFactory::adjustValue_(double radius) const
{
  return clampedRadius(radius, minimum_, maximum_);
}

QWidget* DiameterToRadiusFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* spin = newSpinBox<QDoubleSpinBox>(parent, minimum_, maximum_);
  spin->setValue(adjustValue_(manager->value(property).toDouble() / 2.0));
  connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &DiameterToRadiusFactory::slotSetValue);
  return spin;
}

void DiameterToRadiusFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  showInSpinBox<QDoubleSpinBox>(editor, adjustValue_(value.toDouble() / 2.0));
}

void DiameterToRadiusFactory::slotSetValue(double radius)
{
  setManagerValues(radius * 2.0);
}

QColor ColorPropertyManager::color_(const QtProperty* property) const
{
  return UTILS::QtUtils::convertFromRGBA(value(property).toUInt());
}

QColor ColorPropertyManager::blend_(const QColor& color, const QColor& background)
{
  const double alpha = color.alpha() / 255.0;
  const auto mix = [alpha](int component, int backgroundComponent) {
    return static_cast<int>(backgroundComponent + (component - backgroundComponent) * alpha);
  };
  return QColor(mix(color.red(), background.red()), mix(color.green(), background.green()),
    mix(color.blue(), background.blue()), 255);
}

QString ColorPropertyManager::valueText(const QtProperty* property) const
{
  const QColor color = color_(property);
  return QCoreApplication::translate("QtVariantPropertyManager", "[%1, %2, %3, %4]")
    .arg(color.red())
    .arg(color.green())
    .arg(color.blue())
    .arg(color.alpha());
}

QIcon ColorPropertyManager::valueIcon(const QtProperty* property) const
{
  const QColor color = color_(property);
  const QColor overWhite = blend_(color, Qt::white);
  const QColor overBlack = blend_(color, Qt::black);
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setBrush(overWhite);
  painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(15, 0), QPoint(0, 15)}));
  painter.setBrush(overBlack);
  painter.drawPolygon(QPolygon({QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}));
  painter.setPen(overBlack);
  painter.drawLine(15, 0, 0, 15);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 15, 15);
  painter.end();
  return QIcon(QPixmap::fromImage(image));
}

QString BoolPropertyManager::valueText(const QtProperty*) const
{
  return QString();
}

QString EmptyPropertyManager::clickText()
{
  return QObject::tr("Click to Clear");
}

QString EmptyPropertyManager::valueText(const QtProperty*) const
{
  return clickText();
}

CheckBoxFactory::CheckBoxFactory(QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent)
{
}

QWidget* CheckBoxFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent)
{
  auto* box = new QCheckBox(parent);
  const bool toggled = !manager->value(property).toBool();
  box->setChecked(toggled);
  manager->setValue(property, toggled);
  connect(box, &QCheckBox::clicked, this, &CheckBoxFactory::slotSetValue);
  return box;
}

void CheckBoxFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  if (auto* box = qobject_cast<QCheckBox*>(editor))
    box->setChecked(value.toBool());
}

void CheckBoxFactory::slotSetValue(bool value)
{
  setManagerValues(value);
}

TimeEditorWidgetFactory::TimeEditorWidgetFactory(QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent)
{
}

QWidget* TimeEditorWidgetFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* edit = new QLineEdit(parent);
  const QString text = manager->value(property).toString();
  if (!text.isEmpty())
    edit->setText(text);
  connect(edit, &QLineEdit::textChanged, this, &TimeEditorWidgetFactory::textChanged_);
  connect(edit, &QLineEdit::editingFinished, this, &TimeEditorWidgetFactory::editingFinished_);
  return edit;
}

void TimeEditorWidgetFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  if (auto* edit = qobject_cast<QLineEdit*>(editor))
    edit->setText(value.toString());
}

void TimeEditorWidgetFactory::textChanged_(const QString& time)
{
  auto* edit = qobject_cast<QLineEdit*>(sender());
  if (!edit)
    return;
  const bool valid = kelCore::OrdinalTimeFormatter().canConvert(time.toStdString());
  edit->setStyleSheet(valid ? "QLineEdit {color: black }" : "QLineEdit {color: red }");
}

void TimeEditorWidgetFactory::editingFinished_()
{
  if (auto* edit = qobject_cast<QLineEdit*>(sender()))
    setManagerValues(edit->text());
}

EmptyValueFactory::EmptyValueFactory(QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent)
{
}

QWidget* EmptyValueFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent)
{
  manager->setValue(property, !manager->value(property).toBool());
  return new QLabel(tr("Click To Clear"), parent);
}

void EmptyValueFactory::setWidgetValue(QWidget*, const QVariant&)
{
}

}
