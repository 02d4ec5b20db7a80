#pragma once

#include <QMap>
#include <QVariant>
#include "qtpropertybrowser/QtPropertyBrowser.h"

class QtVariantPropertyManager;

/// A property whose value and attributes are variants, held by a QtVariantPropertyManager.
class QtVariantProperty : public QtProperty
{
public:
  QVariant value() const;
  QVariant attributeValue(const QString& attribute) const;
  /// The type of the value (int for enumerations, none for groups).
  int valueType() const;
  /// The type the property was created with (enumTypeId and groupTypeId included).
  int propertyType() const;
  void setValue(const QVariant& value);
  void setAttribute(const QString& attribute, const QVariant& value);

protected:
  explicit QtVariantProperty(QtVariantPropertyManager* manager);

private:
  friend class QtVariantPropertyManager;
  QtVariantPropertyManager* manager_;
};

/**
 * Properties of any variant type, plus enumerations (an int value naming one of the attribute
 * "enumNames") and groups (no value). A new value is converted to the property's value type; ints
 * and doubles keep within the attributes "minimum" and "maximum". Any attribute may be set; the
 * manager announces only real changes of values and attributes. A boolean's value cell shows a check
 * box, checked or not, drawn by the application's style.
 */
class QtVariantPropertyManager : public QtAbstractPropertyManager
{
  Q_OBJECT

public:
  explicit QtVariantPropertyManager(QObject* parent = nullptr);
  ~QtVariantPropertyManager() override;

  static int enumTypeId();
  static int groupTypeId();

  /// A new property of the type, or null for a type it cannot hold.
  virtual QtVariantProperty* addProperty(int propertyType, const QString& name = QString());
  virtual bool isPropertyTypeSupported(int propertyType) const;
  QtVariantProperty* variantProperty(const QtProperty* property) const;

  virtual QVariant value(const QtProperty* property) const;
  virtual int valueType(const QtProperty* property) const;
  virtual int propertyType(const QtProperty* property) const;
  virtual QVariant attributeValue(const QtProperty* property, const QString& attribute) const;

public slots:
  virtual void setValue(QtProperty* property, const QVariant& value);
  virtual void setAttribute(QtProperty* property, const QString& attribute, const QVariant& value);

signals:
  void valueChanged(QtProperty* property, const QVariant& value);
  void attributeChanged(QtProperty* property, const QString& attribute, const QVariant& value);

protected:
  bool hasValue(const QtProperty* property) const override;
  QString valueText(const QtProperty* property) const override;
  QIcon valueIcon(const QtProperty* property) const override;
  void initializeProperty(QtProperty* property) override;
  void uninitializeProperty(QtProperty* property) override;
  QtProperty* createProperty() override;

private:
  struct Data
  {
    int type = 0;
    QVariant value;
    QMap<QString, QVariant> attributes;
  };

  QVariant bounded_(const Data& data, QVariant value) const;

  QMap<const QtProperty*, Data> data_;
  int creatingType_ = 0;
};

/// Group properties: a name and sub-properties, no value.
class QtGroupPropertyManager : public QtAbstractPropertyManager
{
  Q_OBJECT

public:
  explicit QtGroupPropertyManager(QObject* parent = nullptr);
  ~QtGroupPropertyManager() override;

protected:
  bool hasValue(const QtProperty* property) const override;
  void initializeProperty(QtProperty* property) override;
};

/// The standard editors of variant properties: check boxes, spin boxes (with "minimum", "maximum"
/// and "singleStep"), double spin boxes (with "decimals" too), combo boxes of "enumNames" and line
/// edits for every other type, each kept in step with its property both ways.
class QtVariantEditorFactory : public QtAbstractEditorFactory<QtVariantPropertyManager>
{
  Q_OBJECT

public:
  explicit QtVariantEditorFactory(QObject* parent = nullptr);
  ~QtVariantEditorFactory() override;

protected:
  void connectPropertyManager(QtVariantPropertyManager* manager) override;
  QWidget* createEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;
  void disconnectPropertyManager(QtVariantPropertyManager* manager) override;

private slots:
  void slotValueChanged_(QtProperty* property, const QVariant& value);
  void slotEditorDestroyed_(QObject* editor);

private:
  void showValue_(QWidget* editor, const QVariant& value) const;
  void writeValue_(QWidget* editor, const QVariant& value);

  QMap<QtProperty*, QList<QWidget*>> editors_;
  QMap<QWidget*, QtProperty*> properties_;
};
