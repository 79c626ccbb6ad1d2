/*
 * Runs the question editor dialog. Each tab change hides every control, refills the list from the
 * store's list for that kind and then shows only that kind's form. Every list row carries a
 * pointer to its QuestionRecord as item data, so picking a row fills the fields from that record,
 * and update, add and delete all act on the record the pointer names. ReadFields and ShowFields
 * move control contents to and from an EditorFields, which QuestionForm fills, checks and writes;
 * a merged file goes into the same store, and the close box hands the store to SaveOnClose.
 */
#include "editor/QuestionEditor.h"

#include <cerrno>
#include <memory>
#include <string>

#include "about/AboutBox.h"
#include "editor/QuestionForm.h"
#include "editor/SaveOnClose.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinApi.h"
#include "res/Messages.h"
#include "res/ResourceIds.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionFileWriter.h"
#include "store/QuestionFormat.h"

namespace {

const char kFileFilter[] = "問題ファイル (*.kvz)|*.kvz|All Files (*.*)|*.*||";

struct Column {
  const char* caption;
  int width;
};
const Column kColumns[] = {{"ジャンル", 50}, {"問題", 180}, {"答え", 90}, {"出題", 60}};

}  // namespace

QuestionEditor::QuestionEditor(QuestionStore& store, QuestionFile& questionFile)
    : CDialog(IDD_QUESTION_MANAGER), m_store(store), m_questionFile(questionFile) {
  MapNotify(IDC_KIND_TABS, TCN_SELCHANGE, &QuestionEditor::OnTabSelChange);
  MapNotify(IDC_QUESTION_LIST, LVN_ITEMCHANGED, &QuestionEditor::OnListItemChanged);
  MapCommand(IDC_UPDATE, &QuestionEditor::OnUpdateQuestion);
  MapNotify(IDC_QUESTION_LIST, NM_CLICK, &QuestionEditor::OnListClick);
  MapCommand(IDC_ADD, &QuestionEditor::OnAddQuestion);
  MapCommand(ID_FILE_LOAD, &QuestionEditor::OnLoadFile);
  MapCommand(ID_FILE_WRITE, &QuestionEditor::OnWriteFile);
  MapClose(&QuestionEditor::OnClose);
  MapNotify(IDC_QUESTION_LIST, NM_RCLICK, &QuestionEditor::OnListRightClick);
  MapSysCommand(&QuestionEditor::OnSysCommand);
}

void QuestionEditor::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_KIND_TABS, m_tabs);
  DDX_Control(dx, IDC_QUESTION_LIST, m_list);
  DDX_Control(dx, IDC_QUESTION_FIELD, m_questionField);
  DDX_Control(dx, IDC_GENRE_BOX, m_genreBox);
  DDX_Control(dx, IDC_MARK0, m_firstMark);
  DDX_Control(dx, IDC_ASK_FLAG, m_askFlag);
}

BOOL QuestionEditor::OnInitDialog() {
  CDialog::OnInitDialog();
  AboutBox::AddToSystemMenu(*this);
  // Tab positions come from KindNumber, so the selected tab index can index kKinds in Kind().
  for (QuestionKind kind : kKinds) m_tabs.InsertItem(KindNumber(kind), KindName(kind));
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  for (int column = 0; column < 4; ++column)
    m_list.InsertColumn(column, kColumns[column].caption, LVCFMT_LEFT, kColumns[column].width);
  // The tab control covers the window: every other control goes above it.
  m_list.BringWindowToTop();
  m_questionField.BringWindowToTop();
  // The genre box is filled before the first list fill, so a row picked later already finds its
  // genre's entry.
  AddNewGenres();
  m_genreBox.BringWindowToTop();
  for (int id = IDC_FIELD0; id <= IDC_ORDER_ANSWER; ++id) GetDlgItem(id)->BringWindowToTop();
  for (int id = IDC_MARK0; id < IDC_MARK0 + 4; ++id) GetDlgItem(id)->BringWindowToTop();
  for (int id : {IDC_UPDATE, IDC_ADD, IDC_ASK_FLAG}) GetDlgItem(id)->BringWindowToTop();
  NameFieldsForScreenReaders();
  LRESULT ignored;
  // Runs the tab handler by hand for the first tab, which fills the list and shows its form as a
  // real tab change would.
  OnTabSelChange(nullptr, &ignored);
  // TRUE leaves the keyboard focus where the dialog sets it by default.
  return TRUE;
}

void QuestionEditor::OnTabSelChange(Notification*, LRESULT* result) {
  const QuestionKind kind = Kind();
  // Every control is hidden first, so none from the previous kind's form stays visible;
  // ShowKindControls then shows only those of the new kind.
  m_list.DeleteAllItems();
  for (int id : {IDC_QUESTION_LIST, IDC_QUESTION_FIELD, IDC_ASK_FLAG, IDC_GENRE_BOX})
    GetDlgItem(id)->ShowWindow(SW_HIDE);
  for (int id = IDC_MARK0; id < IDC_MARK0 + 4; ++id) GetDlgItem(id)->ShowWindow(SW_HIDE);
  for (int id = IDC_FIELD0; id <= IDC_ORDER_ANSWER; ++id) GetDlgItem(id)->ShowWindow(SW_HIDE);
  // Rows follow the store's linked list for the kind from its head, so a question added at the
  // head appears first after the next tab change.
  for (QuestionRecord* record = m_store.Head(kind); record; record = record->next) AppendRow(*record);
  for (int id : {IDC_QUESTION_LIST, IDC_ASK_FLAG, IDC_GENRE_BOX}) GetDlgItem(id)->ShowWindow(SW_SHOW);
  ShowKindControls(kind);
  *result = 0;
}

// The form has no labels to see: the list's columns say what its fields hold.
void QuestionEditor::NameFieldsForScreenReaders() {
  m_genreBox.SetAccessibleName("ジャンル");
  m_questionField.SetAccessibleName("問題");
  const char* const hints[] = {"ヒント1", "ヒント2", "ヒント3", "ヒント4"};
  for (int i = 0; i < 4; ++i) GetDlgItem(IDC_HINT0 + i)->SetAccessibleName(hints[i]);
  GetDlgItem(IDC_ORDER_ANSWER)->SetAccessibleName("正しい順");
}

// The kind's form, besides the list, the genre box and "出題する".
void QuestionEditor::ShowKindControls(QuestionKind kind) {
  if (kind == QuestionKind::TrueFalse) {  // labels beside the two answer marks
    SetDlgItemText(IDC_FIELD0, QuestionFormat::kTrue);
    SetDlgItemText(IDC_FIELD0 + 1, QuestionFormat::kFalse);
  }
  const QuestionForm::SpokenNames& names = QuestionForm::SpokenNamesOf(kind);
  for (int i = 0; i < 4; ++i) {
    GetDlgItem(IDC_FIELD0 + i)->SetAccessibleName(names.fields[i]);
    GetDlgItem(IDC_MARK0 + i)->SetAccessibleName(names.marks[i]);
  }
  const KindFacts& facts = FactsOf(kind);
  // Shows `count` controls whose ids follow `first`; a count of 0 shows none, which is how a kind
  // drops a control.
  const auto show = [this](int first, int count) {
    for (int id = first; id < first + count; ++id) GetDlgItem(id)->ShowWindow(SW_SHOW);
  };
  // An Association keeps its hints in the text, so it shows four hint fields and no question
  // field.
  show(IDC_QUESTION_FIELD, facts.hintsInText ? 0 : 1);
  show(IDC_MARK0, facts.form.marks);
  show(IDC_FIELD0, facts.form.fields);
  show(IDC_HINT0, facts.hintsInText ? 4 : 0);
  show(IDC_ORDER_ANSWER, facts.form.orderAnswer ? 1 : 0);
}

// The row refers to its record from the start, so that making it does not
// fill the fields as a change of its data would.
void QuestionEditor::AppendRow(QuestionRecord& record) {
  const int row = m_list.InsertItem(m_list.GetItemCount(), m_store.GenreName(record.genre).c_str(),
                                    reinterpret_cast<DWORD_PTR>(&record));
  SetRowCells(row, record);
}

void QuestionEditor::SetRowCells(int row, const QuestionRecord& record) {
  m_list.SetItemText(row, 0, m_store.GenreName(record.genre).c_str());
  m_list.SetItemText(row, 1, TextOf(record.text));
  m_list.SetItemText(row, 2, TextOf(record.answer));
  m_list.SetItemText(row, 3, record.askFlag ? "する" : "しない");
}

void QuestionEditor::OnListItemChanged(Notification* notification, LRESULT* result) {
  *result = 0;
  // A negative item means the change is not about a single row, so there is nothing to fill.
  if (notification->item < 0) return;
  auto* record = reinterpret_cast<QuestionRecord*>(m_list.GetItemData(notification->item));
  if (!record) return;  // a row that refers to no question
  AddNewGenres();       // a merged file may have brought some
  // The fields are read first and Fill overwrites only the ones the kind shows, so the hidden
  // fields keep what they held.
  EditorFields fields = ReadFields();
  QuestionForm::Fill(Kind(), *record, LineLength(), fields);
  ShowFields(fields);
}

// The box's entries are the store's genres in number order: the five built
// in, then the extra ones that files brought, so that a question's genre
// is the position of its entry and an unchanged update keeps it.
void QuestionEditor::AddNewGenres() {
  // Starting from the box's current count adds only genres it does not list yet: with 5 entries
  // and 7 store genres, genres 5 and 6 are added and a second call adds nothing.
  for (int genre = m_genreBox.GetCount(); genre < m_store.GenreNameCount(); ++genre)
    m_genreBox.AddString(m_store.GenreName(genre).c_str());
}

// A plain click needs nothing here; the selection change itself arrives through OnListItemChanged.
void QuestionEditor::OnListClick(Notification*, LRESULT* result) { *result = 0; }

int QuestionEditor::LineLength() const {
  CRect rect;
  m_questionField.GetWindowRect(&rect);
  // A field 510 pixels wide gives (510 - 10) / 5 = 100 bytes per line.
  return (rect.Width() - 10) / 5;
}

// Every field is read, hidden ones included; QuestionForm uses only those of the kind.
EditorFields QuestionEditor::ReadFields() {
  EditorFields fields;
  m_questionField.GetWindowText(fields.question);
  for (int i = 0; i < 4; ++i) {
    GetDlgItem(IDC_FIELD0 + i)->GetWindowText(fields.choices[i]);
    GetDlgItem(IDC_HINT0 + i)->GetWindowText(fields.hints[i]);
    fields.marks[i] = IsDlgButtonChecked(IDC_MARK0 + i) == BST_CHECKED;
  }
  GetDlgItem(IDC_ORDER_ANSWER)->GetWindowText(fields.orderingAnswer);
  fields.genre = m_genreBox.GetCurSel();
  fields.ask = m_askFlag.GetCheck() == BST_CHECKED;
  return fields;
}

void QuestionEditor::ShowFields(const EditorFields& fields) {
  m_questionField.SetWindowText(fields.question.c_str());
  for (int i = 0; i < 4; ++i) {
    SetDlgItemText(IDC_FIELD0 + i, fields.choices[i].c_str());
    SetDlgItemText(IDC_HINT0 + i, fields.hints[i].c_str());
    CheckDlgButton(IDC_MARK0 + i, fields.marks[i] ? BST_CHECKED : BST_UNCHECKED);
  }
  SetDlgItemText(IDC_ORDER_ANSWER, fields.orderingAnswer.c_str());
  // A genre of -1 clears the box's selection.
  m_genreBox.SetCurSel(fields.genre);
  m_askFlag.SetCheck(fields.ask ? BST_CHECKED : BST_UNCHECKED);
}

int QuestionEditor::BuildRecordFromFields(QuestionRecord& record) {
  const EditorFields fields = ReadFields();
  // On a refusal the message is shown and the record is left untouched.
  if (const char* refusal = QuestionForm::Refusal(Kind(), fields)) {
    MessageBox(refusal);
    return 0;
  }
  QuestionForm::Write(Kind(), fields, record);
  return 1;
}

// The new question goes to the head of its kind's list and to the end of the
// list view.
void QuestionEditor::OnAddQuestion() {
  auto record = std::make_unique<QuestionRecord>();
  // The kind is set here because QuestionForm::Write never touches it.
  record->kind = Kind();
  // On a refusal the unique_ptr frees the new record when it goes out of scope.
  if (!BuildRecordFromFields(*record)) return;
  // The reference is taken before the move; the store then owns the record, so the row's pointer
  // stays valid.
  QuestionRecord& added = *record;
  m_store.InsertAtHead(std::move(record));
  AppendRow(added);
}

void QuestionEditor::OnUpdateQuestion() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  // Only the first selected row is updated. When the fields are refused the record is unchanged
  // and the row is rewritten with its old cells.
  auto* record = reinterpret_cast<QuestionRecord*>(m_list.GetItemData(row));
  BuildRecordFromFields(*record);
  SetRowCells(row, *record);
}

void QuestionEditor::OnListRightClick(Notification*, LRESULT* result) {
  *result = 0;
  if (m_list.GetNextItem(-1, LVNI_SELECTED) < 0) return;
  CMenu menu;
  menu.LoadMenu(IDR_EDITOR_POPUP);
  const CPoint at = GetMessagePoint();
  const UINT command =
      menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
  if (command == ID_DELETE_QUESTION) DeleteSelectedRows();
  menu.DestroyMenu();
}

// Each selected row goes with its question; nobody is asked first.
void QuestionEditor::DeleteSelectedRows() {
  // The search restarts from -1 after each deletion, since removing a row shifts the indexes of
  // the rows below it.
  for (int row; (row = m_list.GetNextItem(-1, LVNI_SELECTED)) >= 0;) {
    auto* record = reinterpret_cast<QuestionRecord*>(m_list.GetItemData(row));
    std::unique_ptr<QuestionRecord> deleted = m_store.Unlink(record);
    // When the store does not unlink the record the loop stops, since the row would stay selected
    // and be found again forever.
    if (!deleted) return;
    // The row goes before `deleted` frees the record at the end of the iteration.
    m_list.DeleteItem(row);
  }
}

void QuestionEditor::OnLoadFile() {
  CFileDialog dialog(TRUE, "*.*", "pc.kvz", OFN_HIDEREADONLY, kFileFilter, this);
  if (dialog.DoModal() != IDOK) return;
  const std::string path = dialog.GetPathName();
  QuestionFileReader reader(m_store);
  reader.MergeQuestionFile(path.c_str());
  const QuestionFileReader::Report& report = reader.LastReport();
  // Questions read before a read error stay, as do those of the lines read whole.
  if (report.error)
    MessageBox(Messages::ReadFailed(path, report.error).c_str(), "");
  else if (report.skippedLines) {
    // Both message makers take the same arguments, so the UTF-8 variant is picked only by choosing
    // the function.
    const auto skipped = report.readAsUtf8 ? Messages::Utf8LinesSkipped : Messages::LinesSkipped;
    MessageBox(skipped(path, report.skippedLines, report.firstSkipped).c_str(), "");
  }
}

void QuestionEditor::OnWriteFile() {
  CFileDialog dialog(FALSE, "*.*", "pc.kvz", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFileFilter, this);
  if (dialog.DoModal() != IDOK) return;
  const std::string path = dialog.GetPathName();
  if (!QuestionFileWriter(m_store).WriteQuestionFile(path.c_str()))
    MessageBox(Messages::WriteFailed(path, errno).c_str(), "");
}

// The close box saves the questions; the editor ends once they are saved or
// the user chose to close without saving.
void QuestionEditor::OnClose() {
  SaveOnClose(*this, m_questionFile, m_store);
  // CDialog::OnClose runs only once SaveOnClose has returned.
  CDialog::OnClose();
}

void QuestionEditor::OnOK() {
  m_store.RecountAskable();
  CDialog::OnOK();
}

void QuestionEditor::OnCancel() {
  m_store.RecountAskable();
  CDialog::OnCancel();
}

void QuestionEditor::OnSysCommand(UINT id, LPARAM param) {
  // ShowFor handles the About box's own menu id; any other system command goes to the default
  // handler.
  if (!AboutBox::ShowFor(id)) CDialog::OnSysCommand(id, param);
}
