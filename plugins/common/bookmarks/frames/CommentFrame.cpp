/*
 * Fills a container widget with the form for a comment's category and text and ties it to the
 * bookmark window's signals. The constructor sets the defaults, publishes the frame in the
 * container's property and hides the convert button until showMakeScreenTextButton shows it.
 * Typing goes out through the shared provider, while a press of the button goes out as the frame's
 * own signal with the current text.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "plugins/common/bookmarks/frames/LineEditShortcutFilter.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"
#include "ui_CommentFrame.h"

namespace Ternelo2 {
namespace BookmarkEvents {

CommentFrame::CommentFrame(QWidget* container, FrameSignalProvider* provider)
  : QObject(container),
    form_(std::make_unique<Ui_CommentFrame>())
{
  form_->setupUi(container);
  setCategory("Manual");
  setText(" - ");
  qRegisterMetaType<CommentFrame*>("Ternelo2::BookmarkEvents::CommentFrame*");
  container->setProperty("ui", QVariant::fromValue(this));
  connect(form_->screenTextButton, &QPushButton::pressed, this, &CommentFrame::emitMakeScreenText_);

  form_->categoryLineEdit->setToolTip(kelQt::formatTooltip(tr("Category"),
    tr("Set a category for the bookmark.<p>The bookmark list can be filtered via categories using the Filter dialog.")));
  form_->textLineEdit->setToolTip(kelQt::formatTooltip(tr("Text"),
    tr("Set the text for a bookmark.<p>The text might be information about the playback, or can be used as a section "
       "break indicator.<p>Pressing Ctrl+Enter will instantly create a bookmark with the current text.")));
  form_->screenTextButton->setToolTip(kelQt::formatTooltip(tr("Convert"),
    tr("Convert the comment text to a screen text bookmark.")));
  form_->screenTextButton->hide();

  // Typed changes only: programmatic ones do not count as the user's edits.
  connect(form_->categoryLineEdit, &QLineEdit::textEdited, provider, &FrameSignalProvider::guiChanged);
  connect(form_->textLineEdit, &QLineEdit::textEdited, provider, &FrameSignalProvider::guiChanged);
  // The filter's Qt parent is the provider, not the field, so it lives until the provider is
  // destroyed, and one is added for every frame built.
  form_->textLineEdit->installEventFilter(new LineEditShortcutFilter(*provider));
}

// Defined here because deleting the form needs the complete Ui_CommentFrame, which the header only
// declares.
CommentFrame::~CommentFrame() = default;

QString CommentFrame::text() const
{
  return form_->textLineEdit->text();
}

void CommentFrame::setText(const QString& text)
{
  form_->textLineEdit->setText(text);
}

QString CommentFrame::category() const
{
  return form_->categoryLineEdit->text();
}

void CommentFrame::setCategory(const QString& category)
{
  form_->categoryLineEdit->setText(category);
}

void CommentFrame::showMakeScreenTextButton(bool show)
{
  form_->screenTextButton->setVisible(show);
}

void CommentFrame::prepareNewComment()
{
  form_->textLineEdit->selectAll();
  form_->textLineEdit->setFocus(Qt::OtherFocusReason);
}

void CommentFrame::emitMakeScreenText_()
{
  emit makeScreenText(text());
}

}
}
