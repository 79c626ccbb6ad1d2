#include "store/QuestionKind.h"

namespace {

// In number order. ○×'s two text fields are the labels of its marks.
constexpr KindFacts kFacts[kKindCount] = {
    // keyword       options hints  buttons small  letters form{marks, fields, orderAnswer}
    {"○×", 0, false, 2, false, "OX", {2, 2, false}},    {"四択", 4, false, 4, false, "", {4, 4, false}},
    {"連想", 4, true, 4, false, "", {4, 4, false}},     {"四文字言葉", 1, false, 10, true, "", {0, 2, false}},
    {"順番当て", 4, false, 4, false, "", {0, 4, true}},
};

}  // namespace

const KindFacts& FactsOf(QuestionKind kind) { return kFacts[KindNumber(kind)]; }
