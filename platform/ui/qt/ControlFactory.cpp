/*
 * Turns one ControlTemplate into a placed toolkit widget. Make picks the widget class from the
 * kind and style bits, and Place sizes it from dialog units. Create stores the template's id,
 * place, kind and style on the widget as dynamic properties, which IdOf, PlaceOf, KindOf and
 * StyleOf read back; a widget made elsewhere reads 0 for each. LinkLabels runs over a dialog's
 * finished controls and buddies each control that takes a label to a static text left of it on its
 * row.
 */
#include "platform/ui/qt/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>

#include "platform/ui/DialogUnits.h"
#include "platform/ui/Resources.h"
#include "platform/ui/qt/ChartView.h"
#include "platform/ui/qt/Cp932Validator.h"
#include "platform/ui/qt/LineText.h"
#include "platform/ui/qt/ListView.h"
#include "platform/ui/qt/MultiLineEdit.h"
#include "platform/ui/qt/PushButton.h"
#include "platform/ui/qt/RadioButton.h"
#include "platform/ui/qt/StaticText.h"
#include "platform/ui/qt/TabControl.h"
#include "platform/ui/qt/WidgetText.h"

namespace {

// Icons always take this square size, whatever size the template gives.
constexpr int kIconPixels = 32;
const char kIdProperty[] = "controlId";
const char kKindProperty[] = "controlKind";
const char kStyleProperty[] = "controlStyle";
const char kPlaceProperty[] = "controlPlace";

QLabel* MakeStatic(const ControlTemplate& control, QWidget* client) {
  const bool oneLine = (control.style & kVCenter) != 0;  // a vertically centred text is one line
  // A one-line text becomes a LineText and any other a StaticText; both are then set up as QLabels
  // alike.
  QLabel* label = oneLine ? static_cast<QLabel*>(new LineText(client)) : new StaticText(client);
  label->setTextFormat(Qt::PlainText);
  const Qt::Alignment horizontal = (control.style & kCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  label->setAlignment(horizontal | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
  label->setWordWrap(!oneLine);
  return label;
}

QLabel* MakeIcon(const ControlTemplate& control, QWidget* client) {
  auto* label = new QLabel(client);
  // A null icon leaves the label without a picture.
  if (const IconTemplate* icon = Resources::Icon(control.iconId)) label->setPixmap(QPixmap(icon->xpm));
  return label;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* client) {
  if (control.style & kMultiLine)
    return new MultiLineEdit((control.style & kWantReturn) != 0, (control.style & kVScroll) != 0, client);
  auto* line = new QLineEdit(client);
  // Only single-line edits get the validator, which turns letters to lower case when the style
  // asks; multi-line edits take their own parameters instead.
  line->setValidator(new Cp932Validator((control.style & kLowerCase) != 0, line));
  line->setFrame((control.style & kBorder) != 0);
  return line;
}

QTreeWidget* MakeListView(const ControlTemplate& control, QWidget* client) {
  auto* tree = new ListView(client);
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(true);
  tree->setHeaderLabels({});
  tree->setSelectionMode((control.style & kSingleSel) ? QAbstractItemView::SingleSelection
                                                      : QAbstractItemView::ExtendedSelection);
  tree->setSelectionBehavior(QAbstractItemView::SelectItems);
  tree->header()->setSectionsClickable(!(control.style & kNoSortHeader));
  tree->header()->setStretchLastSection(false);
  // Right-clicks emit customContextMenuRequested instead of showing a default menu, leaving the
  // menu to the dialog.
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  return tree;
}

QSlider* MakeTrackBar(const ControlTemplate& control, QWidget* client) {
  auto* slider = new QSlider(Qt::Horizontal, client);
  slider->setTickPosition((control.style & kNoTicks) ? QSlider::NoTicks : QSlider::TicksBelow);
  return slider;
}

// As a system's progress bar: no text on it, nothing done at first.
QProgressBar* MakeProgressBar(QWidget* client) {
  auto* bar = new QProgressBar(client);
  bar->setTextVisible(false);
  bar->setRange(0, 100);
  return bar;
}

}  // namespace

QWidget* ControlFactory::Make(const ControlTemplate& control, int radioGroup, QWidget* client) {
  // Each widget is made as a child of `client`; a kind with no case here becomes a plain QWidget.
  switch (control.kind) {
    case ControlKind::PushButton:
    // A default push button is made the same as any other push button.
    case ControlKind::DefPushButton:
      return new PushButton(client);
    case ControlKind::CheckBox:
      return new QCheckBox(client);
    case ControlKind::RadioButton:
      return new RadioButton(radioGroup, client);
    case ControlKind::Static:
      return MakeStatic(control, client);
    case ControlKind::Icon:
      return MakeIcon(control, client);
    case ControlKind::Edit:
      return MakeEdit(control, client);
    case ControlKind::ComboBox:
      return new QComboBox(client);
    case ControlKind::ListView:
      return MakeListView(control, client);
    case ControlKind::TabControl:
      return new TabControl(client);
    case ControlKind::TrackBar:
      return MakeTrackBar(control, client);
    case ControlKind::Chart:
      return new ChartView(client);
    case ControlKind::ProgressBar:
      return MakeProgressBar(client);
  }
  return new QWidget(client);
}

void ControlFactory::Place(QWidget* widget, const ControlTemplate& control) {
  const CRect r = DialogUnits::ToPixels(control.x, control.y, control.cx, control.cy);
  int height = r.Height();
  if (control.kind == ControlKind::ComboBox)  // the template's height includes the dropped list
    height = std::min(height, widget->sizeHint().height());
  const bool isIcon = control.kind == ControlKind::Icon;
  widget->setGeometry(r.left, r.top, isIcon ? kIconPixels : r.Width(), isIcon ? kIconPixels : height);
}

QWidget* ControlFactory::Create(const ControlTemplate& control, int radioGroup, int place, QWidget* client) {
  QWidget* widget = Make(control, radioGroup, client);
  widget->setProperty(kIdProperty, control.id);
  widget->setProperty(kPlaceProperty, place);
  widget->setProperty(kKindProperty, static_cast<int>(control.kind));
  widget->setProperty(kStyleProperty, control.style);
  Place(widget, control);
  // Texts, pictures, charts and progress bars never take focus; other controls take Tab focus only
  // with the tab-stop style, and otherwise focus only on a click.
  const bool takesFocus = control.kind != ControlKind::Static && control.kind != ControlKind::Icon &&
                          control.kind != ControlKind::Chart && control.kind != ControlKind::ProgressBar;
  widget->setFocusPolicy(!takesFocus                  ? Qt::NoFocus
                         : (control.style & kTabStop) ? Qt::StrongFocus
                                                      : Qt::ClickFocus);
  // Null or empty template text is not set, so the widget keeps its own default.
  if (control.text && *control.text) WidgetText::Set(widget, control.text);
  if (control.style & kHidden) widget->setVisible(false);
  if (control.style & kDisabled) widget->setEnabled(false);
  return widget;
}

int ControlFactory::IdOf(const QWidget* widget) { return widget->property(kIdProperty).toInt(); }

int ControlFactory::PlaceOf(const QWidget* widget) { return widget->property(kPlaceProperty).toInt(); }

ControlKind ControlFactory::KindOf(const QWidget* widget) {
  return static_cast<ControlKind>(widget->property(kKindProperty).toInt());
}

unsigned ControlFactory::StyleOf(const QWidget* widget) { return widget->property(kStyleProperty).toUInt(); }

bool ControlFactory::TakesLabel(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::TrackBar ||
         kind == ControlKind::ListView || kind == ControlKind::ProgressBar;
}

QLabel* ControlFactory::LabelOf(const QWidget* control, const std::vector<QWidget*>& controls) {
  const QRect place = control->geometry();
  QLabel* found = nullptr;
  for (QWidget* widget : controls) {
    auto* label = qobject_cast<QLabel*>(widget);
    // Only static texts count; icons are QLabels too but carry the Icon kind.
    if (!label || KindOf(label) != ControlKind::Static) continue;
    const QRect labelPlace = label->geometry();
    // The label shares the row when the control's vertical centre lies between the label's top and
    // bottom.
    const bool sameRow = labelPlace.top() <= place.center().y() && place.center().y() <= labelPlace.bottom();
    // Among the labels that end before the control starts, the leftmost wins: with labels at x 10
    // and x 80 left of a control at x 150, the one at 10 labels it.
    if (sameRow && labelPlace.right() < place.left() &&
        (!found || labelPlace.left() < found->geometry().left()))
      found = label;
  }
  return found;
}

void ControlFactory::LinkLabels(const std::vector<QWidget*>& controls) {
  for (QWidget* control : controls)
    if (TakesLabel(KindOf(control)))
      if (QLabel* label = LabelOf(control, controls)) label->setBuddy(control);
}
