#pragma once

#include <memory>
#include <QObject>
#include <QString>

class QWidget;

namespace Ternelo2 {
namespace BookmarkEvents {

class FrameSignalProvider;
class Ui_CommentFrame;

/**
 * The editor of a comment bookmark: a category field, a text field and a
 * "Convert To Screen Text" button built into a container widget. The frame
 * is the container's Qt child and is found again through the container's
 * dynamic property "ui".
 */
class CommentFrame : public QObject
{
  Q_OBJECT

public:
  CommentFrame(QWidget* container, FrameSignalProvider* provider);
  ~CommentFrame() override;

  QString text() const;
  void setText(const QString& text);
  QString category() const;
  void setCategory(const QString& category);
  /// Shows or hides the button that converts the comment to a screen text.
  void showMakeScreenTextButton(bool show);
  /// Selects the whole text and gives the text field the keyboard focus, so
  /// that typing replaces the previous text.
  void prepareNewComment();

signals:
  /// The convert button was pressed; carries the text at that moment.
  void makeScreenText(const QString& text);

private slots:
  void emitMakeScreenText_();

private:
  std::unique_ptr<Ui_CommentFrame> form_;
};

}
}

Q_DECLARE_METATYPE(Ternelo2::BookmarkEvents::CommentFrame*)
