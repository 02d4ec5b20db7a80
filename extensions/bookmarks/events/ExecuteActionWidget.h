#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QWidget;
namespace kelQt { class ActionRegistry; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

/// The style of the action box while its text names no registered action.
extern const QString INVALID_ACTION_COMBO_STYLE;

/**
 * The editor of an execute-action bookmark: an editable box listing the registered actions by
 * name; a typed name that no action has turns red. The widget is the editor page's Qt child and
 * is found again through the page's dynamic property "ui".
 */
class ExecuteActionWidget : public QObject
{
  Q_OBJECT

public:
  ExecuteActionWidget(QWidget* parent, kelQt::ActionRegistry& registry,
    Ternelo2::BookmarkEvents::FrameSignalProvider* provider);

  /// The box's text.
  QString actionName() const;
  /// Selects the item of exactly that name; any other name becomes typed text, with no item selected.
  void setActionName(const QString& name);

signals:
  void isValidChanged(bool isValid);

private slots:
  void validateAction_(const QString& name);

private:
  kelQt::ActionRegistry& registry_;
  QComboBox* comboBox_ = nullptr;
  bool valid_ = false;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::ExecuteActionWidget*)
