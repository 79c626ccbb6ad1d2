// The editor on a kind of 100,000 questions: opening it (the first tab holds
// them) and switching tabs, next to a bare Qt list of the same rows filled
// directly (QTreeWidget, four columns, rows of one height as in the editor,
// texts converted beforehand, items added in one batch). Goal: a switch to the
// big kind within 2x of filling the empty bare list, and under 300 ms median.
// Each figure is the median of several runs and includes the layout and paint
// that the toolkit does afterwards. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/QuestionEditor.h"
#include "platform/ui/qt/TextCodec.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "testing/TestDriver.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kQuestions = 100000;
constexpr int kRuns = 9;

// Each measure ends when the toolkit has done what it put off (layout, paint).
double MedianMs(int runs, const std::function<void()>& setUp, const std::function<void()>& measured) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    setUp();
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    measured();
    QApplication::processEvents();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// 100,000 TrueFalse questions and one of each other kind.
void Fill(QuestionStore& store) {
  for (int n = 0; n < kQuestions; ++n) {
    auto record = std::make_unique<QuestionRecord>();
    record->kind = QuestionKind::TrueFalse;
    record->genre = static_cast<uint8_t>(n % 5);
    record->text = CopyText("日本で" + std::to_string(n) + "番目に高い山は富士山である。");
    record->answer = CopyText(n % 2 ? "○" : "×");
    record->askFlag = static_cast<uint8_t>(n % 3 != 0);
    store.InsertAtHead(std::move(record));
  }
  for (QuestionKind kind : kKinds) {
    if (kind == QuestionKind::TrueFalse) continue;
    auto record = std::make_unique<QuestionRecord>();
    record->kind = kind;
    record->text = CopyText("問題");
    store.InsertAtHead(std::move(record));
  }
}

struct BareRow {
  QString cells[4];
};

std::vector<BareRow> BareRows(const QuestionStore& store) {
  std::vector<BareRow> rows;
  for (const QuestionRecord* r = store.Head(QuestionKind::TrueFalse); r; r = r->next)
    rows.push_back(
        {{TextCodec::ToDisplay(store.GenreName(r->genre)), TextCodec::ToDisplay(TextOf(r->text)),
          TextCodec::ToDisplay(TextOf(r->answer)), TextCodec::ToDisplay(r->askFlag ? "する" : "しない")}});
  return rows;
}

void FillBare(QTreeWidget& tree, const std::vector<BareRow>& rows) {
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const BareRow& row : rows) {
    auto* item = new QTreeWidgetItem();
    for (int column = 0; column < 4; ++column) item->setText(column, row.cells[column]);
    items.append(item);
  }
  tree.addTopLevelItems(items);
}

}  // namespace

int main() {
  Resources::Install(ProgramResources::Table());
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TestDriver driver;  // the toolkit, and a window opened without a modal loop
  QuestionStore store;
  QuestionFile questionFile;  // never loaded nor saved here
  Fill(store);

  std::unique_ptr<QuestionEditor> editor;
  const double open = MedianMs(
      kRuns, [&] { editor = std::make_unique<QuestionEditor>(store, questionFile); },
      [&] { driver.Open(*editor); });
  const double toBig = MedianMs(
      kRuns, [&] { driver.SelectTab(*editor, IDC_KIND_TABS, KindNumber(QuestionKind::FourChoice)); },
      [&] { driver.SelectTab(*editor, IDC_KIND_TABS, KindNumber(QuestionKind::TrueFalse)); });
  const double toSmall = MedianMs(
      kRuns, [&] { driver.SelectTab(*editor, IDC_KIND_TABS, KindNumber(QuestionKind::TrueFalse)); },
      [&] { driver.SelectTab(*editor, IDC_KIND_TABS, KindNumber(QuestionKind::FourChoice)); });
  editor.reset();

  const std::vector<BareRow> rows = BareRows(store);
  QTreeWidget tree;
  tree.setColumnCount(4);
  tree.setRootIsDecorated(false);  // as the editor's list
  tree.setUniformRowHeights(true);
  const int widths[] = {50, 180, 90, 60};
  for (int column = 0; column < 4; ++column) tree.setColumnWidth(column, widths[column]);
  tree.resize(387, 225);  // the editor's list: 258 x 150 dialog units
  tree.show();
  const double bareFill = MedianMs(
      kRuns, [&] { tree.clear(); }, [&] { FillBare(tree, rows); });
  const double bareRefill = MedianMs(
      kRuns, [] {},
      [&] {
        tree.clear();
        FillBare(tree, rows);
      });

  std::printf("editor on %d questions of one kind (median of %d runs)\n", kQuestions, kRuns);
  std::printf("  open the editor on that kind:     %8.1f ms\n", open);
  std::printf("  switch to that kind's tab:        %8.1f ms\n", toBig);
  std::printf("  switch from it to a small kind:   %8.1f ms\n", toSmall);
  std::printf("bare QTreeWidget, same rows, texts converted beforehand\n");
  std::printf("  fill an empty list:               %8.1f ms\n", bareFill);
  std::printf("  clear and refill:                 %8.1f ms\n", bareRefill);
  std::printf("ratios\n");
  std::printf("  switch to the kind / bare fill:   %8.2f   (goal <= 2, and the switch < 300 ms)\n",
              toBig / bareFill);
  std::printf("  switch away and back / refill:    %8.2f\n", (toSmall + toBig) / bareRefill);
  std::printf("  open / bare fill:                 %8.2f\n", open / bareFill);
  return 0;
}
