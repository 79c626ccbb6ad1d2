#pragma once
// The question editor on template 129: a tab for each kind, the kind's
// questions in a list, and fields below it to add a question or change the one
// picked; a pop-up menu on the list deletes, the file menu merges another
// question file in or writes the whole set out. It works on the store itself
// and keeps nothing of its own; QuestionForm holds the rules between a question
// and the fields.
#include "editor/EditorFields.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CTabCtrl.h"
#include "store/QuestionFile.h"
#include "store/QuestionStore.h"

class QuestionEditor : public CDialog {
 public:
  // `questionFile` is the working folder's question file, which the close box saves.
  QuestionEditor(QuestionStore& store, QuestionFile& questionFile);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Enter and Esc end the editor without writing the question file; every end
  // brings the askable counts up to date.
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnTabSelChange(Notification* notification, LRESULT* result);
  void OnListItemChanged(Notification* notification, LRESULT* result);
  void OnListClick(Notification* notification, LRESULT* result);
  void OnListRightClick(Notification* notification, LRESULT* result);
  void OnAddQuestion();
  void OnUpdateQuestion();
  void OnLoadFile();
  void OnWriteFile();
  void OnClose();
  void OnSysCommand(UINT id, LPARAM param);

  // The kind of the tab on show: tabs are in kind number order.
  QuestionKind Kind() const { return kKinds[m_tabs.GetCurSel()]; }
  void NameFieldsForScreenReaders();
  void ShowKindControls(QuestionKind kind);
  void AddNewGenres();
  void AppendRow(QuestionRecord& record);
  void SetRowCells(int row, const QuestionRecord& record);
  void DeleteSelectedRows();
  // 1 when the fields passed the checks and were written into `record`; 0
  // when a message refused them and the record is as it was.
  int BuildRecordFromFields(QuestionRecord& record);
  EditorFields ReadFields();
  void ShowFields(const EditorFields& fields);
  // Bytes on a line of the question field.
  int LineLength() const;

  QuestionStore& m_store;
  QuestionFile& m_questionFile;
  CTabCtrl m_tabs;
  CListCtrl m_list;
  CEdit m_questionField;
  CComboBox m_genreBox;
  CButton m_firstMark;
  CButton m_askFlag;
};
