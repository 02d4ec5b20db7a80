#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "plugins/common/bookmarks/frames/LineEditShortcutFilter.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/// The form's elements; the widgets belong to the container.
struct CommentFrame::Form
{
  QFormLayout* formLayout = nullptr;
  QLabel* label = nullptr;
  QLineEdit* categoryLineEdit = nullptr;
  QLabel* label_2 = nullptr;
  QLineEdit* textLineEdit = nullptr;
  QPushButton* screenTextButton = nullptr;

  void setupUi(QWidget* container)
  {
    if (container->objectName().isEmpty())
      container->setObjectName("Comment");
    container->resize(303, 100);
    container->setWindowTitle(QCoreApplication::translate("Comment", "Comment Bookmark"));

    formLayout = new QFormLayout(container);
    formLayout->setObjectName("formLayout");
    formLayout->setContentsMargins(0, 0, 0, 0);

    label = new QLabel(QCoreApplication::translate("Comment", "Category:"), container);
    label->setObjectName("label");
    categoryLineEdit = new QLineEdit(container);
    categoryLineEdit->setObjectName("categoryLineEdit");
    label->setBuddy(categoryLineEdit);
    formLayout->setWidget(0, QFormLayout::LabelRole, label);
    formLayout->setWidget(0, QFormLayout::FieldRole, categoryLineEdit);

    label_2 = new QLabel(QCoreApplication::translate("Comment", "Text:"), container);
    label_2->setObjectName("label_2");
    textLineEdit = new QLineEdit(container);
    textLineEdit->setObjectName("textLineEdit");
    label_2->setBuddy(textLineEdit);
    formLayout->setWidget(1, QFormLayout::LabelRole, label_2);
    formLayout->setWidget(1, QFormLayout::FieldRole, textLineEdit);

    screenTextButton = new QPushButton(QCoreApplication::translate("Comment", "Convert To Screen Text"), container);
    screenTextButton->setObjectName("screenTextButton");
    formLayout->setWidget(2, QFormLayout::SpanningRole, screenTextButton);
  }
};

CommentFrame::CommentFrame(QWidget* container, FrameSignalProvider* provider)
  : QObject(container),
    form_(std::make_unique<Form>())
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
  form_->textLineEdit->installEventFilter(new LineEditShortcutFilter(*provider));
}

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
