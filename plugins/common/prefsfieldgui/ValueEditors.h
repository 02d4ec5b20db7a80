#pragma once

#include <QColor>
#include <QIcon>
#include "qtpropertybrowser/QtVariantProperty.h"
#include "utils/qt/EditorFactories.h"

namespace Orvane::Dictionary
{

/// Properties of colours held as 32-bit RGBA numbers, shown as their four components and a swatch.
class ColorPropertyManager : public QtVariantPropertyManager
{
  Q_OBJECT

public:
  using QtVariantPropertyManager::QtVariantPropertyManager;

protected:
  /// "[red, green, blue, alpha]".
  QString valueText(const QtProperty* property) const override;
  /// A swatch whose upper-left half shows the colour over white and lower-right half over black.
  QIcon valueIcon(const QtProperty* property) const override;

private:
  QColor color_(const QtProperty* property) const;
  /// The colour drawn over an opaque background by its alpha.
  static QColor blend_(const QColor& color, const QColor& background);
};

/// Properties of integers shown in hexadecimal: a prefix, the value in a base right-aligned in a
/// field of a number of digits filled with a fill character, and a suffix.
class HexPropertyManager : public QtVariantPropertyManager
{
  Q_OBJECT

public:
  HexPropertyManager(const QString& prefix, int digits, int base, QChar fill, const QString& suffix,
    QObject* parent = nullptr);

protected:
  QString valueText(const QtProperty* property) const override;

private:
  QString prefix_;
  int digits_;
  int base_;
  QChar fill_;
  QString suffix_;
};

/// Hexadecimal spin boxes of integer properties within limits; they show the digits without padding.
/// The spin-box factories show a property's new value in its open editors without reporting it back
/// as an edit, so that an editor never rewrites a value it only rounded for showing.
class HexEditorFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  /// The digit count is the manager's concern: the editor shows no padding.
  HexEditorFactory(int minimum, int maximum, int digits, QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void slotSetValue_(int value);

private:
  int minimum_;
  int maximum_;
};

/**
 * Properties of angles stored in radians, shown in degrees as "90 deg". The degrees wrap into
 * [minimum, maximum), except that with `keepMaximum` a value within 1e-6 of the maximum stays the
 * maximum.
 */
class RadiansPropertyManager : public QtVariantPropertyManager
{
  Q_OBJECT

public:
  RadiansPropertyManager(double minimum, double maximum, bool keepMaximum, QObject* parent = nullptr);

protected:
  QString valueText(const QtProperty* property) const override;

private:
  double minimum_;
  double maximum_;
  bool keepMaximum_;
};

/// Degree spin boxes of angles stored in radians, within the manager's range. A typed value is
/// stored in radians as it is; the spin box's limits bound it.
class RadiansToDegreesFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  RadiansToDegreesFactory(double minimum, double maximum, bool keepMaximum, QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void slotSetValue(double degrees);

private:
  /// The degrees wrapped into the range, as the manager shows them.
  double adjustValue_(double degrees) const;

  double minimum_;
  double maximum_;
  bool keepMaximum_;
};

/// Properties of sizes stored as a diameter, shown as the radius clamped to limits.
class DiameterPropertyManager : public QtVariantPropertyManager
{
  Q_OBJECT

public:
  DiameterPropertyManager(double minimum, double maximum, QObject* parent = nullptr);

protected:
  QString valueText(const QtProperty* property) const override;

private:
  double minimum_;
  double maximum_;
};

/// Radius spin boxes of sizes stored as a diameter: twice the typed radius is stored.
class DiameterToRadiusFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  DiameterToRadiusFactory(double minimum, double maximum, QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void slotSetValue(double radius);

private:
  /// The radius clamped to the limits, as the manager shows it.
  double adjustValue_(double radius) const;

  double minimum_;
  double maximum_;
};

/// Properties of on/off values, whose value cell shows no text.
class BoolPropertyManager : public QtVariantPropertyManager
{
  Q_OBJECT

public:
  using QtVariantPropertyManager::QtVariantPropertyManager;

protected:
  QString valueText(const QtProperty* property) const override;
};

/// Value-less properties whose text invites a click.
class EmptyPropertyManager : public QtVariantPropertyManager
{
  Q_OBJECT

public:
  using QtVariantPropertyManager::QtVariantPropertyManager;
  /// The text of every property.
  static QString clickText();

protected:
  QString valueText(const QtProperty* property) const override;
};

/// Check boxes of on/off properties. Opening one toggles the value at once: the field acts on
/// a single click.
class CheckBoxFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit CheckBoxFactory(QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void slotSetValue(bool value);
};

/// Line edits of ordinal time texts, red while the text is no ordinal time; the text is stored when
/// the edit is finished, valid or not.
class TimeEditorWidgetFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit TimeEditorWidgetFactory(QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void textChanged_(const QString& time);
  void editingFinished_();
};

/// Editors of click-to-clear properties: opening one toggles the value, which the tree's listener acts on.
class EmptyValueFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit EmptyValueFactory(QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;
};

}
