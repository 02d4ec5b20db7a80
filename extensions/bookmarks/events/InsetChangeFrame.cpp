/*
 * Fills a page with the inset editor and turns the user's clicks into change notices. The views of
 * the view manager pass through a flat model and then FilterMainView, so the combo box shows only
 * views that have a host view; name() and setName() work on that filtered list. Edits are reported
 * from clicks and picks, so filling the editor through setName() and setDraw() reports none. A
 * change of the selection, whoever makes it, goes through validateInset_(), which reports only a
 * switch between some inset and none.
 */
#include "extensions/bookmarks/events/InsetChangeFrame.h"

#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "kelVis/View.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/view/ViewManagerDataModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_InsetChangeFrame.h"

namespace Orvane { namespace BookmarkEvents {

InsetChangeFrame::InsetChangeFrame(QWidget* page, kelVis::ViewManager& viewManager, KelInsetSignalProvider& provider,
  Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals)
  : QObject(page),
    form_(std::make_unique<Ui_InsetChangeFrame>()),
    viewManager_(viewManager)
{
  form_->setupUi(page);
  qRegisterMetaType<InsetChangeFrame*>("Orvane::BookmarkEvents::InsetChangeFrame*");
  page->setProperty("ui", QVariant::fromValue(this));

  auto* views = new kelQt::ViewManagerDataModel(form_->viewsCombo);
  // A combo box lists a single level of rows, hence a model without hierarchy.
  views->setHierarchical(false);
  views->setUserCheckable(false);
  views->bindTo(&viewManager_);
  connect(views, &QAbstractItemModel::dataChanged, this, &InsetChangeFrame::viewChanged_);
  auto* insets = new FilterMainView(this);
  insets->setSourceModel(views);
  form_->viewsCombo->setModel(insets);
  // The validity last told starts from the inset the combo shows, so that losing the last inset is told.
  valid_ = !name().isEmpty();

  using Signals = Ternelo2::BookmarkEvents::FrameSignalProvider;
  connect(form_->viewPortsEditButton, &QToolButton::clicked, &provider, &KelInsetSignalProvider::emitRequestShowInsetsGui);
  connect(form_->visibleRadio, &QRadioButton::clicked, frameSignals, &Signals::guiChanged);
  connect(form_->notVisibleRadio, &QRadioButton::clicked, frameSignals, &Signals::guiChanged);
  connect(form_->viewsCombo, &QComboBox::textActivated, frameSignals, &Signals::guiChanged);
  // Connected after setModel(), so the first selection does not reach validateInset_(); valid_ is
  // set from it directly.
  connect(form_->viewsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &InsetChangeFrame::validateInset_);
  connect(this, &InsetChangeFrame::isValidChanged, frameSignals, &Signals::guiValidChanged);

  form_->viewsCombo->setToolTip(kelQt::formatTooltip(tr("Viewports"),
    tr("List all available viewports to apply visibility setting.")));
  form_->viewPortsEditButton->setToolTip(kelQt::formatTooltip(tr("Edit Viewports"),
    tr("Open the Viewport dialog.<p>The viewport properties are modified via that dialog.")));
  form_->visibleRadio->setToolTip(kelQt::formatTooltip(tr("Visible"),
    tr("Toggle the visibility of the selected inset on.")));
  form_->notVisibleRadio->setToolTip(kelQt::formatTooltip(tr("Not Visible"),
    tr("Toggle the visibility of the selected inset off.")));
}

// Defined here because unique_ptr needs the complete Ui_InsetChangeFrame, which the header only
// declares.
InsetChangeFrame::~InsetChangeFrame() = default;

QString InsetChangeFrame::name() const
{
  return form_->viewsCombo->currentText();
}

void InsetChangeFrame::setName(const QString& name)
{
  const int index = form_->viewsCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0)
    form_->viewsCombo->setCurrentIndex(index);
}

bool InsetChangeFrame::draw() const
{
  return form_->visibleRadio->isChecked();
}

void InsetChangeFrame::setDraw(bool draw)
{
  form_->visibleRadio->setChecked(draw);
  // Needed for false: Qt ignores unchecking the checked button of an exclusive group, so checking
  // the other one makes the switch.
  form_->notVisibleRadio->setChecked(!draw);
}

void InsetChangeFrame::validateInset_()
{
  // Once the last inset goes, the index becomes -1 and the text empty, so true turns to false and
  // is told once.
  const bool valid = !name().isEmpty();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

void InsetChangeFrame::viewChanged_()
{
  form_->viewsCombo->update();
}

FilterMainView::FilterMainView(QObject* parent)
  : QSortFilterProxyModel(parent)
{
}

bool FilterMainView::filterAcceptsRow(int row, const QModelIndex& parent) const
{
  const QAbstractItemModel* source = sourceModel();
  if (!source)
    return false;
  // The cast is unchecked and relies on the model storing a kelVis::View pointer as void* under
  // this role; a row without one reads as null and is left out.
  const auto* view = static_cast<const kelVis::View*>(source->index(row, 0, parent).data(Qt::UserRole).value<void*>());
  return view && view->getHostView();
}

} }
