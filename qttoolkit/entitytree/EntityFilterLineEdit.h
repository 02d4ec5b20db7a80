#pragma once

#include <memory>
#include <QLineEdit>
#include <QList>
#include <QRegExp>
#include <QString>

class QAction;
class QContextMenuEvent;
class QMenu;

namespace kelQt {

/**
 * The text field in which the user types an entity name pattern. It checks
 * the pattern as the user types and shows an invalid regular expression in
 * dark red; its right-click menu and shortcuts (Ctrl+S, Ctrl+R, Ctrl+I,
 * Ctrl+N) choose case sensitivity and the syntax: regular expression,
 * wildcard or fixed string. Every change made through the field is reported
 * by changed. In regex-only mode the options are hidden and the text is
 * always a case-insensitive regular expression.
 */
class EntityFilterLineEdit : public QLineEdit
{
  Q_OBJECT
  Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)

public:
  explicit EntityFilterLineEdit(QWidget* parent = nullptr);
  ~EntityFilterLineEdit() override;

  /// Shows the text and options given from outside; never emits changed itself.
  void configure(const QString& filter, Qt::CaseSensitivity caseSensitive, QRegExp::PatternSyntax expression);
  /// Restricts the field to case-insensitive regular expressions, hiding the options.
  void setRegexOnly(bool regexOnly);
  /// Whether the text is a usable pattern.
  bool isValid() const;

public slots:
  /// Revalidates the text and reports it with the options.
  void textFilterChanged();
  /// Flips the case sensitivity.
  void caseSensitive();
  /// Reads the text as a regular expression.
  void regularExpression();
  /// Reads the text as a wildcard pattern.
  void wildcard();
  /// Reads the text as a fixed string.
  void fixedString();

signals:
  /// The text or an option changed through the field.
  void changed(QString filter, Qt::CaseSensitivity caseSensitive, QRegExp::PatternSyntax expression);
  /// The text became usable or unusable as a pattern.
  void isValidChanged(bool isValid);

protected:
  /// Shows the options menu with the current options checked.
  void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
  /// Updates the valid flag and the text colour.
  void revalidate_();

private:
  /// Sets the syntax from an option slot, then revalidates and reports, unless it is already set.
  void chooseSyntax_(QRegExp::PatternSyntax expression);
  /// Replaces the menu's standard editing entries with ones that reflect the field's current state.
  void refreshStandardActions_();

  Qt::CaseSensitivity caseSensitivity_;
  QRegExp::PatternSyntax patternSyntax_;
  // The options and the menu are children of the field.
  QAction* caseSensitiveAction_;
  QAction* regularExpressionAction_;
  QAction* wildcardAction_;
  QAction* fixedStringAction_;
  /// Owner of the standard editing entries (undo, cut, copy, paste, ...); never shown itself.
  std::unique_ptr<QMenu> standardMenu_;
  QList<QAction*> standardActions_;
  QMenu* menu_;
  bool regexOnly_;
  bool valid_;
};

}
