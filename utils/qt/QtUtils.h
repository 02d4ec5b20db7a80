#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QDialog;
class QDropEvent;
class QWidget;

namespace kelQt
{
class ConsoleLogger;
class Settings;
}

namespace UTILS
{

/// Stateless Qt helpers that several programs share.
class QtUtils
{
public:
  /// Installs, once and first thing at start-up, the filter that drops a fixed set of harmless Qt
  /// warnings and hands every other message to the handler that was installed before.
  static void installTopLevelScreenMessageFilter();

  /// The colour of a packed value: red in bits 31..24, green, blue, alpha in bits 7..0.
  static QColor convertFromRGBA(unsigned int rgba);
  /// The packed value of the colour's 8-bit components: red in bits 31..24, green, blue, alpha in bits 7..0.
  static unsigned int convertToRGBA(const QColor& color);

  /// An HTML table of lines "name = value": one row per line, the name in bold. Nothing is escaped.
  static QString formatHtmlTable(const QString& text);

  /// Whether every dropped URL is an existing local file whose suffix (without the ".") is in the list,
  /// compared with the case sensitivity given, and a drop of URLs is a copy. A drop without URLs is accepted.
  static bool dragAndDropCanAccept(const QDropEvent* event, const QStringList& suffixes,
    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

  /// Ends the dialog as its Cancel does: a progress dialog announces its cancel (canceled) and is cancelled, so
  /// that the task it shows hears or reads that and stops; one already cancelled is cancelled again without a
  /// second announcement. Any other dialog is rejected.
  static void cancelDialog(QDialog& dialog);
  /// Cancels the open modal dialogs (cancelDialog), from the one in front down to the one given, which stays
  /// (none: down to the last); a dialog that does not go stops the walk.
  static void cancelModalDialogs(const QWidget* below = nullptr);
  /// Closes the open pop-ups from the one in front, as Escape does (a menu's exec returns no action), and
  /// cancels a drag under way (its exec returns no action); a pop-up that does not close stops the walk.
  static void endPopupsAndDrag();

  /// Deletes old console log files by the age, total size and count limits of the "Console/..." settings.
  static void cleanLoggerWithSettings(kelQt::ConsoleLogger& logger, kelQt::Settings& settings);
};

}
