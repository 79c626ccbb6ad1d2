#pragma once
// The review dialog on template 150: the period whose missed questions are to
// be asked again, today at first. What the review does is the caller's.
#include "history/Period.h"
#include "platform/ui/CDialog.h"

class ReviewDialog : public CDialog {
 public:
  ReviewDialog();
  // The period chosen, once the dialog ended with OK.
  Period Chosen() const { return m_period; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  Period m_period = Period::Today;
};
