#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include "qtpropertybrowser/QtVariantProperty.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"

namespace UTILS
{

/**
 * The base of the editor factories of variant properties: it tracks every editor it created per
 * property, shows each value change of a property in all of its editors, writes an editor's new
 * value (setManagerValues) into its property when the factory serves that property's manager,
 * forgets editors as they are destroyed and deletes those still alive when it goes. A subclass
 * creates its editors and shows values in them.
 */
class KvsEditorFactoryImpl : public QtAbstractEditorFactory<QtVariantPropertyManager>
{
  Q_OBJECT

public:
  explicit KvsEditorFactoryImpl(QObject* parent = nullptr);
  ~KvsEditorFactoryImpl() override;

protected:
  void connectPropertyManager(QtVariantPropertyManager* manager) override;
  QWidget* createEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;
  void disconnectPropertyManager(QtVariantPropertyManager* manager) override;

  /// Shows the value in an editor of this factory.
  virtual void setWidgetValue(QWidget* editor, const QVariant& value) = 0;
  /// A new editor of the property with the parent.
  virtual QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) = 0;

  /// Writes the value into the property of the editor whose signal is being handled.
  void setManagerValues(const QVariant& value);

private slots:
  void slotValueChanged_(QtProperty* property, const QVariant& value);
  void slotEditorDestroyed_(QObject* editor);

private:
  QMap<QtProperty*, QList<QWidget*>> editors_;
  QMap<QWidget*, QtProperty*> properties_;
};

/// Flat push buttons captioned by the property's "buttonText" attribute; a click emits buttonClicked.
class ButtonFactory : public KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit ButtonFactory(QObject* parent = nullptr);

signals:
  void buttonClicked(QtProperty* property);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void remapButtonClick_();
};

/// File selectors of file-name properties, with the factory's browse title, key, path and filter.
class FileSelectorFactory : public KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  FileSelectorFactory(const QString& browseTitle, const QString& registryKey, const QString& defaultPath,
    kelQt::FileSelectorWidget::FilterOptions filterOption, QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void slotSetValue(const QString& filename);

private:
  QString browseTitle_;
  QString registryKey_;
  QString defaultPath_;
  kelQt::FileSelectorWidget::FilterOptions filterOption_;
};

/// Font choosers of font-file properties over the system font path, without their size and colour parts.
class FontSelectorFactory : public KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit FontSelectorFactory(QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void setValue_(const QString& fontFile);
};

/// Colour buttons of colour properties, whose values are 32-bit RGBA with red in the high byte.
class ColorWidgetFactory : public KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit ColorWidgetFactory(QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void slotSetValue(const QColor& color);
};

}

Q_DECLARE_METATYPE(QtProperty*)
