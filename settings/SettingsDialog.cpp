#include "settings/SettingsDialog.h"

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
      m_saveSettings(std::move(saveSettings)) {}

void SettingsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CHAR_SPEED, m_charSpeed);
  DDX_Control(dx, IDC_NEXT_DELAY, m_nextDelay);
  DDX_Control(dx, IDC_SOUND_FLAG, m_sound);
  DDX_Control(dx, IDC_AUTO_SAVE, m_autoSave);
  DDX_Control(dx, IDC_CORRECT_FLAG, m_correct);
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
  return result;
}

// "変更": every setting takes what its control shows, and all are saved.
void SettingsDialog::OnOK() {
  m_settings.CharSpeed = m_charSpeed.GetPos();
  m_settings.NextDelay = m_nextDelay.GetPos() * kDelayStep;
  m_settings.Correct = m_correct.GetCheck();
  m_settings.Sound = m_sound.GetCheck();
  m_settings.AutoSave = m_autoSave.GetCheck();
  // The new values hold for this run even when they could not be kept.
  if (const int error = m_saveSettings()) MessageBox(Messages::WriteFailed(m_settingsPath, error).c_str());
  CDialog::OnOK();
}
