/*
 * Lists the "*.ttf" files of a directory under friendly names and reports the selected one by file
 * name. The friendly name links everything: setFontDir stores each file under it in fontFiles_ and
 * adds it as a row, the getters look the current row's text up there, and setFontFile reads the
 * name from the given file to find its row. Size and colour pass straight between the child
 * widgets and the owner. Call setFontDir before setFontFile, which can only select a listed font.
 */
#include "qttoolkit/widgets/FontWidget.h"

#include <QComboBox>
#include <QDir>
#include <QRawFont>
#include <QSpinBox>
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_FontWidget.h"

namespace kelQt {

FontWidget::FontWidget(QWidget* parent)
  : QWidget(parent),
    fontDir_(std::make_unique<QDir>(QString())),
    ui_(std::make_unique<Ui_FontWidget>())
{
  ui_->setupUi(this);
  // The signal is taken by row number and turned into the row's text, the key that
  // fontNameChanged_ looks up.
  connect(ui_->fontNameComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    [this](int row) { fontNameChanged_(ui_->fontNameComboBox->itemText(row)); });
  connect(ui_->fontSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FontWidget::fontSizeChanged);
  connect(ui_->fontColorWidget, &ColorWidget::colorChanged, this, &FontWidget::fontColorChanged);
  ui_->fontNameComboBox->setToolTip(formatTooltip(tr("Fonts"), tr("Provides a list of available system fonts.")));
  ui_->fontSizeSpinBox->setToolTip(formatTooltip(tr("Size"), tr("Controls the size of the selected font.")));
  ui_->fontColorWidget->setToolTip(formatTooltip(tr("Color"), tr("Controls the color of the selected font.")));
}

FontWidget::~FontWidget() = default;

// Rebuilds the list without keeping the earlier selection. Emptying the combo box reports row -1,
// whose empty text matches no entry and so emits nothing; the first font added then becomes
// current and is announced through fontFileChanged.
void FontWidget::setFontDir(const QString& fontDir)
{
  fontDir_->setPath(fontDir);
  ui_->fontNameComboBox->clear();
  fontFiles_.clear();
  const QFileInfoList files = fontDir_->entryInfoList(QStringList("*.ttf"), QDir::Files, QDir::NoSort);
  for (const QFileInfo& file : files)
  {
    const QString name = getFriendlyFontName_(file.absoluteFilePath());
    // Names must be unique because they are the keys of fontFiles_; a second file of the same name
    // would replace the first one's entry and add a row that looks the same.
    if (name.isEmpty() || fontFiles_.contains(name))
      continue;
    // The entry comes before its row: the first row becomes current as it is added and is reported at once.
    fontFiles_.insert(name, file);
    ui_->fontNameComboBox->addItem(name);
  }
}

QString FontWidget::fontFile() const
{
  const auto found = fontFiles_.find(ui_->fontNameComboBox->currentText());
  return found == fontFiles_.end() ? QString() : found->fileName();
}

QString FontWidget::fontFullPathFile() const
{
  const auto found = fontFiles_.find(ui_->fontNameComboBox->currentText());
  return found == fontFiles_.end() ? QString() : found->absoluteFilePath();
}

QColor FontWidget::fontColor() const
{
  return ui_->fontColorWidget->color();
}

int FontWidget::fontSize() const
{
  return ui_->fontSizeSpinBox->value();
}

bool FontWidget::showFontColor() const
{
  return ui_->fontColorWidget->isVisible();
}

bool FontWidget::showFontSize() const
{
  return ui_->fontSizeSpinBox->isVisible();
}

bool FontWidget::customFontsAvailable() const
{
  return customFontsAvailable_;
}

void FontWidget::setFontNameEnabled(bool enabled)
{
  ui_->fontNameComboBox->setEnabled(enabled);
}

void FontWidget::setFontFile(const QString& fontFile)
{
  if (fontFile.isEmpty())
    return;
  const QString path = fontDir_->absoluteFilePath(fontFile);
  if (path.isEmpty())
    return;
  // The lookup goes by friendly name, not by path, and MatchFixedString ignores case. The file is
  // opened to read that name; one that cannot be read gives an empty name, which setFontDir never
  // lists, so it ends in the warning below and the selection stays.
  const int row = ui_->fontNameComboBox->findText(getFriendlyFontName_(path), Qt::MatchFixedString);
  if (row >= 0)
  {
    ui_->fontNameComboBox->setCurrentIndex(row);
    return;
  }
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "WARNING: FontWidget: could not find font file: "
                                              << fontFile.toStdString() << "\n";
}

void FontWidget::setFontColor(const QColor& color)
{
  ui_->fontColorWidget->setColor(color);
}

void FontWidget::setFontSize(int size)
{
  if (size != ui_->fontSizeSpinBox->value())
    ui_->fontSizeSpinBox->setValue(size);
}

void FontWidget::setShowFontColor(bool showColor)
{
  ui_->fontColorWidget->setVisible(showColor);
}

void FontWidget::setShowFontSize(bool showSize)
{
  ui_->fontSizeSpinBox->setVisible(showSize);
}

void FontWidget::fontNameChanged_(const QString& fontName)
{
  // Text without an entry, as when the list is emptied, is not announced.
  const auto found = fontFiles_.find(fontName);
  if (found != fontFiles_.end())
    emit fontFileChanged(found->fileName());
}

QString FontWidget::getFriendlyFontName_(const QString& absolutePath) const
{
  // The pixel size is needed to load the font but has no influence on the name.
  const QRawFont font(absolutePath, 14);
  if (!font.isValid())
    return QString();
  QString weight;
  // Only these four weights are named; any other, such as normal or medium, adds nothing. Each
  // suffix brings its own leading blank, so the parts join without stray spaces: a bold italic
  // Courier becomes "Courier Bold Italic", a regular one just "Courier".
  switch (font.weight())
  {
  case QFont::Light:
    weight = " Light";
    break;
  case QFont::DemiBold:
    weight = " DemiBold";
    break;
  case QFont::Bold:
    weight = " Bold";
    break;
  case QFont::Black:
    weight = " Black";
    break;
  default:
    break;
  }
  QString style;
  if (font.style() == QFont::StyleItalic)
    style = " Italic";
  else if (font.style() == QFont::StyleOblique)
    style = " Oblique";
  // One arg call with all three parts keeps a '%' in the family name literal.
  return QString("%1%2%3").arg(font.familyName(), weight, style);
}

}
