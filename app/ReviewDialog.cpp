/*
 * Maps the four radio buttons IDC_PERIOD0 + k to kPeriods[k]: opening checks the one for m_period,
 * and OK stores the checked one.
 */
#include "app/ReviewDialog.h"

#include "res/ResourceIds.h"

namespace {

// In the order of the radio buttons.
const Period kPeriods[] = {Period::Today, Period::Last7Days, Period::Last30Days, Period::All};

}  // namespace

ReviewDialog::ReviewDialog() : CDialog(IDD_REVIEW) {}

BOOL ReviewDialog::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  for (int k = 0; k < 4; ++k)
    CheckDlgButton(IDC_PERIOD0 + k, kPeriods[k] == m_period ? BST_CHECKED : BST_UNCHECKED);
  return result;
}

void ReviewDialog::OnOK() {
  // With no button checked, m_period keeps its earlier value.
  for (int k = 0; k < 4; ++k)
    if (IsDlgButtonChecked(IDC_PERIOD0 + k) == BST_CHECKED) m_period = kPeriods[k];
  CDialog::OnOK();
}
