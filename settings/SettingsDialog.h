#pragma once
// The settings dialog on template 137: the running settings on two track bars,
// four check boxes and the target retention's list (70 % to 97 %, usable
// while 忘れる前にもう一度出題する is ticked). "変更" stores what they show into
// the settings and has them saved, and a failed save is said; "キャンセル", Esc
// and the close box change nothing. Who owns the settings, how they are saved
// and what a change sets off is the caller's.
#include <functional>
#include <string>

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CSliderCtrl.h"
#include "settings/Settings.h"

class SettingsDialog : public CDialog {
 public:
  // `saveSettings` saves them to the file `settingsPath`: 0 once saved, else errno.
  SettingsDialog(Settings& settings, std::string settingsPath, std::function<int()> saveSettings);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowTargetUsable();

  Settings& m_settings;
  std::string m_settingsPath;
  std::function<int()> m_saveSettings;
  CSliderCtrl m_charSpeed;
  CSliderCtrl m_nextDelay;  // tenths of a second
  CButton m_sound;
  CButton m_autoSave;  // hidden: its value only passes through
  CButton m_correct;
  CButton m_dueFlags;
  CComboBox m_targetRetention;  // entry k is kMinTargetRetention + k percent
};
