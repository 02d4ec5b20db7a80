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
