// Labels keep their lines between paints and repaint only what a new text
// changes. Each case sets a label's texts in turn; after each, the label must
// look exactly like a new label given that text at once, and every pixel that
// changed must lie in the area repainted (else the screen keeps a stale one).
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/qt/LineText.h"
#include "platform/ui/qt/StaticText.h"
#include "platform/ui/qt/TextCodec.h"
#include "platform/ui/qt/WidgetText.h"
#include "testing/TestDriver.h"

namespace {

// What a label's paints covered since the last Take.
class RepaintedArea : public QObject {
 public:
  explicit RepaintedArea(QWidget* label) { label->installEventFilter(this); }
  QRegion Take() { return std::exchange(m_region, QRegion()); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) m_region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

 private:
  QRegion m_region;
};

struct LabelKind {
  const char* name;
  std::function<QLabel*(QWidget*)> make;
};

QLabel* MultiLine(QWidget* parent) {
  auto* label = new StaticText(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* Centred(QWidget* parent) {
  QLabel* label = MultiLine(parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QLabel* OneLine(QWidget* parent) {
  auto* label = new LineText(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  return label;
}

QImage Look(QLabel* label) { return label->grab().toImage(); }

// A label of the same kind and size that was only ever given `text`.
QImage FreshLook(const LabelKind& kind, const QLabel* like, const QString& text) {
  QWidget window;
  QLabel* label = kind.make(&window);
  label->setFont(like->font());
  label->setGeometry(like->geometry());
  label->setText(text);
  return Look(label);
}

// Every pixel of `after` that differs from `before` lies in `area`.
bool ChangesInside(const QImage& before, const QImage& after, const QRegion& area, std::string& where) {
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y) && !area.contains(QPoint(x, y))) {
        where = std::to_string(x) + "," + std::to_string(y);
        return false;
      }
  return true;
}

struct Steps {
  const char* name;
  std::vector<std::string> texts;  // CP932, set one after another
};

// A read-out: the text grows a character at a time.
std::vector<std::string> Growing(const std::string& text) {
  std::vector<std::string> texts;
  const QString whole = TextCodec::ToDisplay(text);
  for (qsizetype i = 1; i <= whole.size(); ++i) {
    std::string bytes;
    TextCodec::FromDisplay(whole.left(i), bytes);
    texts.push_back(bytes);
  }
  return texts;
}

void Check(const LabelKind& kind, const Steps& steps, QSize size) {
  SCOPED_TRACE(std::string(kind.name) + ": " + steps.name);
  QWidget window;
  QLabel* label = kind.make(&window);
  QFont font = label->font();
  font.setPixelSize(16);
  label->setFont(font);
  label->setGeometry(QRect(QPoint(0, 0), size));
  window.resize(size);
  window.show();
  RepaintedArea repainted(label);
  for (size_t i = 0; i < steps.texts.size(); ++i) {
    QApplication::processEvents();
    const QImage before = Look(label);  // grabbing paints it all: not a repaint
    repainted.Take();
    WidgetText::Set(label, steps.texts[i]);
    QApplication::processEvents();
    const QRegion area = repainted.Take();
    const QImage after = Look(label);
    ASSERT_EQ(after, FreshLook(kind, label, label->text())) << "step " << i << ": " << steps.texts[i];
    std::string where;
    ASSERT_TRUE(ChangesInside(before, after, area, where))
        << "step " << i << ": unrepainted change at " << where;
  }
}

TEST(LabelPaint, RepaintsWhatChangesAndLooksAsIfNew) {
  TestDriver driver;
  const std::string question = "日本で一番高い山は富士山ですが、二番目に高い山は北岳？ABC123 CDEFGHIJ abc";
  const std::vector<Steps> multiLine = {
      {"a read-out, a character at a time", Growing(question + "\r\n続きの段落です。")},
      {"a word moves down and back up",
       {"123456789012345 AB", "123456789012345 ABCDEFGH", "123456789012345 AB", "123456789012345 ABC"}},
      {"a word longer than the line breaks anywhere",
       {"AB CDEFGHIJKLMNOPQRSTUVWXYZ", "AB CDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"}},
      {"shorter, changed in front, then empty", {question, question.substr(0, 30), "別の" + question, ""}},
      {"an earlier paragraph changes",
       {"一行目\r\n二行目\r\n三行目", "一行目が長くなって折り返すとき\r\n二行目\r\n三行目"}},
      {"more lines than the label shows",
       {question + question + question, question + question + question + "尾"}},
  };
  for (const LabelKind& kind : {LabelKind{"left", MultiLine}, LabelKind{"centred", Centred}})
    for (const Steps& steps : multiLine) Check(kind, steps, QSize(180, 99));
  const Steps clock = {"a clock", {"0.00", "0.01", "0.01", "9.99", "10.00", "1:00.00", "0.00", ""}};
  Check(LabelKind{"one line", OneLine}, clock, QSize(120, 24));
}

}  // namespace
