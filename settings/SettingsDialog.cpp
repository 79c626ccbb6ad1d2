#include "settings/SettingsDialog.h"

#include <algorithm>
#include <string>

#include "platform/ui/CDataExchange.h"
#include "res/Messages.h"
#include "res/ResourceIds.h"

namespace {

constexpr int kMaxCharSpeed = 200;
constexpr int kDelayStep = 100;  // ms of one track bar position
constexpr int kMinDelayPosition = 1;
constexpr int kMaxDelayPosition = 100;

// A flag is on only when it is 1; a hand-edited 2 or -1 acts as off, so the
// box shows it off, and "変更" stores the 0 that it means.
int CheckOf(int flag) { return flag == 1 ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

SettingsDialog::SettingsDialog(Settings& settings, std::string settingsPath,
                               std::function<int()> saveSettings)
    : CDialog(IDD_CONFIG),
      m_settings(settings),
      m_settingsPath(std::move(settingsPath)),
      m_saveSettings(std::move(saveSettings)) {
  MapCommand(IDC_DUE_FLAGS, &SettingsDialog::ShowTargetUsable);
}

void SettingsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CHAR_SPEED, m_charSpeed);
  DDX_Control(dx, IDC_NEXT_DELAY, m_nextDelay);
  DDX_Control(dx, IDC_SOUND_FLAG, m_sound);
  DDX_Control(dx, IDC_AUTO_SAVE, m_autoSave);
  DDX_Control(dx, IDC_CORRECT_FLAG, m_correct);
  DDX_Control(dx, IDC_DUE_FLAGS, m_dueFlags);
  DDX_Control(dx, IDC_TARGET_RETENTION, m_targetRetention);
}

BOOL SettingsDialog::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  m_charSpeed.SetRange(0, kMaxCharSpeed);
  m_charSpeed.SetPos(m_settings.CharSpeed);
  m_nextDelay.SetRange(kMinDelayPosition, kMaxDelayPosition);
  m_nextDelay.SetPos(m_settings.NextDelay / kDelayStep);
  m_correct.SetCheck(CheckOf(m_settings.Correct));
  m_sound.SetCheck(CheckOf(m_settings.Sound));
  m_autoSave.SetCheck(CheckOf(m_settings.AutoSave));
  m_dueFlags.SetCheck(CheckOf(m_settings.AskBeforeForgetting));
  for (int percent = kMinTargetRetention; percent <= kMaxTargetRetention; ++percent)
    m_targetRetention.AddString((std::to_string(percent) + " %").c_str());
  m_targetRetention.SetCurSel(
      std::clamp(m_settings.TargetRetention, kMinTargetRetention, kMaxTargetRetention) - kMinTargetRetention);
  ShowTargetUsable();
  return result;
}

// The target means something only while due flags are on.
void SettingsDialog::ShowTargetUsable() {
  m_targetRetention.EnableWindow(m_dueFlags.GetCheck() == BST_CHECKED);
}

// "変更": every setting takes what its control shows, and all are saved.
void SettingsDialog::OnOK() {
  m_settings.CharSpeed = m_charSpeed.GetPos();
  m_settings.NextDelay = m_nextDelay.GetPos() * kDelayStep;
  m_settings.Correct = m_correct.GetCheck();
  m_settings.Sound = m_sound.GetCheck();
  m_settings.AutoSave = m_autoSave.GetCheck();
  m_settings.AskBeforeForgetting = m_dueFlags.GetCheck();
  m_settings.TargetRetention = kMinTargetRetention + m_targetRetention.GetCurSel();
  // The new values hold for this run even when they could not be kept.
  if (const int error = m_saveSettings()) MessageBox(Messages::WriteFailed(m_settingsPath, error).c_str());
  CDialog::OnOK();
}
