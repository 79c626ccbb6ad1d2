/*
 * Folds the kind's number and then each text field into one FNV-1a 64 hash, with a zero byte after
 * every field, so records with equal contents get equal identities in any run.
 */
#include "store/QuestionIdentity.h"

namespace {

constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kPrime = 0x100000001b3ull;

uint64_t Mix(uint64_t hash, unsigned char byte) { return (hash ^ byte) * kPrime; }

uint64_t MixField(uint64_t hash, std::string_view field) {
  for (char c : field) hash = Mix(hash, static_cast<unsigned char>(c));
  return Mix(hash, 0);
}

}  // namespace

uint64_t QuestionIdentity(const QuestionRecord& record, std::string_view genreName) {
  uint64_t hash = Mix(kOffsetBasis, static_cast<unsigned char>(KindNumber(record.kind)));
  hash = MixField(hash, genreName);
  hash = MixField(hash, TextOf(record.text));
  hash = MixField(hash, TextOf(record.answer));
  const int used = FactsOf(record.kind).options;
  // Options past the kind's count hash as empty, so leftover texts in a FourCharWord's options 1
  // to 3 never change its identity.
  for (int i = 0; i < 4; ++i) hash = MixField(hash, i < used ? TextOf(record.options[i]) : "");
  return hash;
}
