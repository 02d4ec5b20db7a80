#pragma once

#include <functional>
#include <memory>
#include <QString>
#include <QVariant>
#include "plugins/common/prefsfieldgui/GogListButton.h"
#include "plugins/common/prefsfieldgui/ValueEditors.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "utils/qt/EditorFactories.h"

class QtAbstractEditorFactoryBase;

namespace Orvane::Dictionary
{

/**
 * A kind of preference editor for the property trees: the property manager
 * that holds the properties of the kind and the editor factory that makes
 * their widgets, both made on first use (so that a catalogue can be built
 * before the application's widgets exist), and the conversion between a
 * stored field value and the value the editor shows.
 */
class PropertyBrowserMgr
{
public:
  virtual ~PropertyBrowserMgr();
  /// The manager of the kind's properties.
  virtual QtVariantPropertyManager* propertyManager() = 0;
  /// The factory of the kind's editors.
  virtual QtAbstractEditorFactoryBase* editorFactory() = 0;
  /// The value the editor shows for a stored value; the stored value itself unless the kind converts.
  virtual QVariant toEditorValue(const QVariant& stored) const;
  /// The value stored for a value typed in the editor; the typed value itself unless the kind converts.
  virtual QVariant fromEditorValue(const QVariant& shown) const;
};

/// An editor kind of one property manager type and one editor factory type.
template <class Factory, class Manager>
class PropertyBrowserMgrT : public PropertyBrowserMgr
{
public:
  /// The editor factory is made by `makeFactory` on first use.
  explicit PropertyBrowserMgrT(std::function<std::unique_ptr<Factory>()> makeFactory = [] {
    return std::make_unique<Factory>();
  })
    : makeFactory_(std::move(makeFactory))
  {
  }

  QtVariantPropertyManager* propertyManager() override
  {
    if (!manager_)
      manager_ = std::make_unique<Manager>();
    return manager_.get();
  }

  QtAbstractEditorFactoryBase* editorFactory() override
  {
    if (!factory_)
      factory_ = makeFactory_();
    return factory_.get();
  }

private:
  std::function<std::unique_ptr<Factory>()> makeFactory_;
  std::unique_ptr<Manager> manager_;
  std::unique_ptr<Factory> factory_;
};

/// The plain editor kind of the variant manager.
using PlainPropertyBrowserMgr = PropertyBrowserMgrT<QtVariantEditorFactory, QtVariantPropertyManager>;

/// A stored diameter shown and edited as a radius within limits.
class DiameterPropertyBrowserMgr : public PlainPropertyBrowserMgr
{
public:
  DiameterPropertyBrowserMgr(double minimum, double maximum);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  /// Half the stored value, clamped to the limits.
  QVariant toEditorValue(const QVariant& stored) const override;
  /// Twice the typed radius.
  QVariant fromEditorValue(const QVariant& shown) const override;

private:
  double minimum_;
  double maximum_;
};

/// A file name chosen in a file selector with a dialog title, a remembered directory, a start directory and a filter.
class FilePropertyBrowserMgr : public PropertyBrowserMgrT<UTILS::FileSelectorFactory, QtVariantPropertyManager>
{
public:
  FilePropertyBrowserMgr(const QString& title, const QString& settingsKey, const QString& defaultDirectory,
    kelQt::FileSelectorWidget::FilterOptions filterOption);
  const QString& title() const { return title_; }
  const QString& settingsKey() const { return settingsKey_; }
  const QString& defaultDirectory() const { return defaultDirectory_; }
  kelQt::FileSelectorWidget::FilterOptions filterOption() const { return filterOption_; }

private:
  QString title_;
  QString settingsKey_;
  QString defaultDirectory_;
  kelQt::FileSelectorWidget::FilterOptions filterOption_;
};

/// The list of a platform's attached overlay files, edited in a list window.
class GogListPropertyBrowserMgr : public PropertyBrowserMgrT<GogListWidgetFactory, QtVariantPropertyManager>
{
};

/// An integer shown and edited in hexadecimal with the prefix "0x", zero-filled to a number of digits.
class HexPropertyBrowserMgr : public PlainPropertyBrowserMgr
{
public:
  HexPropertyBrowserMgr(int minimum, int maximum, int digits);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int digits() const { return digits_; }
  /// The stored integer as hexadecimal text.
  QVariant toEditorValue(const QVariant& stored) const override;
  /// The typed hexadecimal text as an integer clamped to the limits; 0 for a text that is no hexadecimal number.
  QVariant fromEditorValue(const QVariant& shown) const override;

private:
  int minimum_;
  int maximum_;
  int digits_;
};

/// Python code of label texts.
class PythonPropertyBrowserMgr : public PlainPropertyBrowserMgr
{
};

/// A stored angle in radians shown and edited in degrees, brought into [minimum, maximum).
class RadiansPropertyBrowserMgr : public PlainPropertyBrowserMgr
{
public:
  /// With `keepMaximum`, a value within 1e-6 of the maximum is shown as the maximum instead of the minimum.
  RadiansPropertyBrowserMgr(double minimum, double maximum, bool keepMaximum);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  bool keepMaximum() const { return keepMaximum_; }
  /// The stored radians in degrees, within the range.
  QVariant toEditorValue(const QVariant& stored) const override;
  /// The typed degrees in radians.
  QVariant fromEditorValue(const QVariant& shown) const override;

private:
  double minimum_;
  double maximum_;
  bool keepMaximum_;
};

}
