#include "plugins/common/prefsfieldgui/ValueEditors.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include "core/time/OrdinalTimeFormatter.h"
#include "utils/qt/QtUtils.h"

namespace Orvane::Dictionary
{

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
