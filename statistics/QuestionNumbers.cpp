#include "statistics/QuestionNumbers.h"

// The first slot to look in: the identity's bits mixed (identities of deleted
// questions may be any numbers), then the slots after it in turn.
size_t QuestionNumbers::SlotOf(int64_t identity) const {
  const uint64_t mixed = static_cast<uint64_t>(identity) * 0x9E3779B97F4A7C15ull;
  size_t slot = static_cast<size_t>(mixed >> 32) & (m_slots.size() - 1);
  while (m_slots[slot].number != kFree && m_slots[slot].identity != identity)
    slot = (slot + 1) & (m_slots.size() - 1);
  return slot;
}

uint32_t QuestionNumbers::NumberOf(int64_t identity, bool& added) {
  size_t slot = SlotOf(identity);
  added = m_slots[slot].number == kFree;
  if (!added) return m_slots[slot].number;
  if (2 * (m_size + 1) > m_slots.size()) {
    Grow();
    slot = SlotOf(identity);
  }
  m_slots[slot] = {identity, static_cast<uint32_t>(m_size++)};
  return m_slots[slot].number;
}

void QuestionNumbers::Grow() {
  std::vector<Slot> old(2 * m_slots.size());
  old.swap(m_slots);
  for (const Slot& taken : old)
    if (taken.number != kFree) m_slots[SlotOf(taken.identity)] = taken;
}
