#pragma once

#include <memory>
#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QWidget>

class QDir;

namespace kelQt {

class Ui_FontWidget;

/**
 * A compact chooser of the font of scene text: a combo box of the "*.ttf" files of one
 * directory, listed under the friendly names read from the files ("Liberation Sans Bold"),
 * a size spin box (4..500) and a colour widget. Owner and widget name a font by its file
 * name; files that are not fonts are left out, and of files with the same friendly name the
 * first listed wins. GUI thread only.
 */
class FontWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(bool showFontSize READ showFontSize WRITE setShowFontSize)
  Q_PROPERTY(bool showFontColor READ showFontColor WRITE setShowFontColor)
  Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
  Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
  explicit FontWidget(QWidget* parent = nullptr);
  ~FontWidget() override;

  /// Lists the fonts of the directory, in the order the directory yields them.
  void setFontDir(const QString& fontDir);
  /// File name (no directory) of the selected font, or an empty string.
  QString fontFile() const;
  /// Absolute path of the selected font, or an empty string.
  QString fontFullPathFile() const;
  QColor fontColor() const;
  int fontSize() const;
  /// Whether the colour widget is visible (which needs the whole widget shown).
  bool showFontColor() const;
  /// Whether the size spin box is visible (which needs the whole widget shown).
  bool showFontSize() const;
  /// Always true: the list shows friendly names.
  bool customFontsAvailable() const;
  void setFontNameEnabled(bool enabled);

public slots:
  /// Selects the font of the file (relative names are taken in the font directory); warns when it is not listed.
  void setFontFile(const QString& fontFile);
  /// Shows the colour; emits nothing.
  void setFontColor(const QColor& color);
  /// Shows the size; an unchanged size emits nothing.
  void setFontSize(int size);
  void setShowFontColor(bool showColor);
  void setShowFontSize(bool showSize);

signals:
  void fontFileChanged(const QString& fontFile);
  void fontSizeChanged(int size);
  void fontColorChanged(const QColor& color);

private slots:
  void fontNameChanged_(const QString& fontName);

private:
  /// Family, weight and style of a font file ("Courier Bold Italic"); a null string when it is not a font.
  QString getFriendlyFontName_(const QString& absolutePath) const;

  std::unique_ptr<QDir> fontDir_;
  std::unique_ptr<Ui_FontWidget> ui_;
  QHash<QString, QFileInfo> fontFiles_;
  bool customFontsAvailable_ = true;
};

}
