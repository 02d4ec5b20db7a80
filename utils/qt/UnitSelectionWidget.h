#pragma once

#include <memory>
#include <vector>
#include <QPointer>
#include <QWidget>
#include "core/time/TimeFormatter.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"

class QComboBox;
class QSpinBox;
class QToolButton;

namespace UTILS
{

class Ui_UnitSelectionWidget;

/**
 * The panel of a unit context's display choices: time format and precision, the units and
 * precisions of geodetic angles, distances, altitudes, angles and speeds, a generic precision, the
 * coordinate system, magnetic variance, time zone and vertical datum, and "Use Global Settings",
 * which makes a named context of the registry follow the global context (the controls then show
 * the global values, disabled). The panel and the bound context stay in step both ways: every
 * change in the panel is written to the context at once, every change of the context is shown at
 * once; while the panel fills its controls from a newly bound context nothing is written back. A
 * local time zone is offered only for time formats that show the year. GUI thread only.
 */
class UnitSelectionWidget : public QWidget
{
  Q_OBJECT

public:
  explicit UnitSelectionWidget(QWidget* parent = nullptr);
  ~UnitSelectionWidget() override;

  /// Binds the panel to the context of the registry; either may be null. Neither is owned.
  void setContext(UnitRegistry* registry, UnitContext* context);

  /// Makes a new panel bound to the context the instant drop-down of the button; null for a null button.
  static UnitSelectionWidget* bindTo(QToolButton* button, UnitRegistry* registry, UnitContext* context);

private slots:
  void showGlobalMirror_(UTILS::UnitContext* context, bool mirrored);
  void setUseGlobalSettings_(bool useGlobal);

private:
  struct Binding;

  /// Binds a combo box to one setting of the context, both ways.
  template <typename Value>
  void bindCombo_(QComboBox* box, void (UnitContext::*changed)(Value), Value (UnitContext::*get)() const,
    void (UnitContext::*set)(Value));
  /// Binds a precision spin box to one setting of the context, both ways.
  void bindPrecision_(QSpinBox* spin, void (UnitContext::*changed)(unsigned int),
    unsigned int (UnitContext::*get)() const, void (UnitContext::*set)(unsigned int));
  /// Offers a local time zone only for formats that show the year; selects UTC otherwise.
  void applyTimeZoneRule_(kelCore::TimeFormat format);
  static bool allowsLocalTime_(kelCore::TimeFormat format);

  std::unique_ptr<Ui_UnitSelectionWidget> form_;
  std::vector<Binding> bindings_;
  std::vector<QMetaObject::Connection> contextConnections_;
  // Guarded: a registry or context destroyed while bound is forgotten, never written to.
  QPointer<UnitRegistry> registry_;
  QPointer<UnitContext> context_;
};

}
