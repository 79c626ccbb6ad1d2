/*
 * Fits the 21 FSRS parameters to a review history by minimising the mean log loss of the model's
 * recall predictions. A hash of each question's identity puts it in the training or held-out set.
 * Train runs Adam over shuffled batches of training questions, taking each batch's loss and exact
 * gradient from MeanLoss, which evaluates the formulas on dual numbers across threads.
 * FitParameters then scores the default and fitted parameters on the held-out questions, and
 * ParameterFit runs it on one worker thread.
 */
#include "schedule/ParameterFit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Scalar = Dual<kParameterCount>;

// Sane bounds of each parameter: inside them every formula stays finite and
// keeps the direction its name promises (Easy helps, forgetting costs).
constexpr std::array<std::pair<double, double>, kParameterCount> kBounds = {{
    {0.001, 100}, {0.001, 100},  {0.001, 100}, {0.001, 100},   // w0-w3 first stability by grade
    {1, 10},      {0.001, 4},    {0.001, 4},   {0.001, 0.75},  // w4-w7 difficulty
    {0, 4.5},     {0, 0.8},      {0.001, 3.5},                 // w8-w10 growth after recall
    {0.001, 5},   {0.001, 0.25}, {0.001, 0.9}, {0, 4},         // w11-w14 stability after forgetting
    {0, 1},       {1, 6},                                      // w15 Hard penalty, w16 Easy bonus
    {0, 2},       {0, 2},        {0, 0.8},                     // w17-w19 same-day reviews
    {0.1, 0.8},                                                // w20 decay
}};

constexpr int kEpochs = 5;
constexpr int kMinSteps = 1000;
constexpr size_t kBatchReviews = 512;
constexpr double kLearningRate = 0.04;
constexpr double kBeta1 = 0.9, kBeta2 = 0.999, kEpsilon = 1e-8;
// A fixed seed gives the same shuffle order on every run.
constexpr uint64_t kShuffleSeed = 0x7a5e1;

// -log of the chance the model gave to what happened.
template <class T>
T ReviewLoss(const T& recall, bool recalled) {
  using std::log;
  // Keeps both logs finite: a prediction of exactly 1 for a forgotten answer would give log(0). A
  // clamped value is a constant, so it adds no gradient.
  const T r = fsrs::Clamp(recall, 1e-7, 1 - 1e-7);
  return recalled ? -log(r) : -log(1.0 - r);
}

// Adds the log loss of question q's predicted reviews to `loss`; gives their count.
template <class T>
size_t AddQuestionLoss(const fsrs::Formulas<T>& model, const ReviewHistory& history, size_t q, T& loss) {
  fsrs::Memory<T> m{};
  T recall(0);
  for (const Review* r = history.Begin(q); r != history.End(q); ++r) {
    const bool first = r == history.Begin(q);
    // A question's first review has no previous one and only sets the memory; later ones step from
    // the review just before.
    m = model.Step(m, first ? nullptr : r - 1, *r, recall);
    // Only reviews after the first are predictions, so only they add loss.
    if (!first) loss += ReviewLoss(recall, r->grade != Grade::Again);
  }
  // The count of predicted reviews: three reviews give two.
  return history.End(q) - history.Begin(q) - 1;
}

// Adam keeps running means of the gradient and its square, and projects every step back into
// kBounds so the formulas stay finite.
class Adam {
 public:
  explicit Adam(const Parameters& start) : m_w(start) {}
  void Step(const std::array<double, kParameterCount>& gradient, double rate) {
    ++m_steps;
    // Bias correction for the zero-started means: at step 1, m_first is 0.1 g and correction1 is
    // 0.1, so the estimate is g itself and the first step is about ±rate.
    const double correction1 = 1 - std::pow(kBeta1, m_steps), correction2 = 1 - std::pow(kBeta2, m_steps);
    for (int i = 0; i < kParameterCount; ++i) {
      m_first[i] = kBeta1 * m_first[i] + (1 - kBeta1) * gradient[i];
      m_second[i] = kBeta2 * m_second[i] + (1 - kBeta2) * gradient[i] * gradient[i];
      const double step =
          rate * (m_first[i] / correction1) / (std::sqrt(m_second[i] / correction2) + kEpsilon);
      m_w[i] = std::clamp(m_w[i] - step, kBounds[i].first, kBounds[i].second);
    }
  }
  const Parameters& Current() const { return m_w; }

 private:
  Parameters m_w;
  std::array<double, kParameterCount> m_first{}, m_second{};
  int m_steps = 0;
};

}  // namespace

// The negated test also rejects NaN.
bool WithinFitBounds(const Parameters& parameters) {
  for (int i = 0; i < kParameterCount; ++i)
    if (!(parameters[i] >= kBounds[i].first && parameters[i] <= kBounds[i].second)) return false;
  return true;
}

// About one identity in five is held out, and a question stays on the same side in every fit.
bool IsHeldOut(uint64_t question) {
  // splitmix64's finaliser: identities that share low bits still split evenly.
  uint64_t z = question + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return (z ^ (z >> 31)) % 5 == 0;
}

// Mean loss per predicted review on plain doubles, over the held-out or the training questions; 0
// when they have none.
double LogLoss(const ReviewHistory& history, const Parameters& parameters, bool heldOut) {
  const fsrs::Formulas<double> model(parameters);
  double loss = 0;
  size_t reviews = 0;
  for (size_t q = 0; q < history.QuestionCount(); ++q)
    if (IsHeldOut(history.questions[q]) == heldOut) reviews += AddQuestionLoss(model, history, q, loss);
  return reviews ? loss / reviews : 0;
}

LossGradient MeanLoss(const ReviewHistory& history, const Parameters& parameters, const uint32_t* questions,
                      size_t count, int threads) {
  Weights<Scalar> w;
  // Parameter i is seeded as dual input i, so each grad[i] of the loss is its derivative by w_i.
  for (int i = 0; i < kParameterCount; ++i) w[i] = Scalar::Variable(parameters[i], i);
  const fsrs::Formulas<Scalar> model(w);
  std::vector<Scalar> losses(threads);
  std::vector<size_t> reviews(threads);
  const auto work = [&](int part) {
    // Contiguous ranges: 10 questions on 3 threads give 0 to 3, 3 to 6 and 6 to 10. Each part
    // writes only its own slot, so the parts need no lock.
    for (size_t i = count * part / threads; i < count * (part + 1) / threads; ++i)
      reviews[part] += AddQuestionLoss(model, history, questions[i], losses[part]);
  };
  std::vector<std::thread> helpers;
  for (int part = 1; part < threads; ++part) helpers.emplace_back(work, part);
  // Part 0 runs on the calling thread.
  work(0);
  for (std::thread& helper : helpers) helper.join();
  LossGradient result;
  Scalar sum(0);
  for (int part = 0; part < threads; ++part) {
    sum += losses[part];
    result.reviews += reviews[part];
  }
  // Returns without dividing by zero when the batch predicts nothing.
  if (result.reviews == 0) return result;
  result.loss = sum.value / result.reviews;
  for (int i = 0; i < kParameterCount; ++i) result.gradient[i] = sum.grad[i] / result.reviews;
  return result;
}

namespace {

// Adam over shuffled batches of whole questions of about kBatchReviews
// predicted reviews, for kEpochs passes or kMinSteps steps, whichever is more.
// Gives false when cancelled.
bool Train(const ReviewHistory& history, std::vector<uint32_t> training, size_t trainingReviews,
           const std::atomic<bool>& cancel, const FitProgress& progress, int threads, Adam& adam) {
  // Questions per batch, aiming at kBatchReviews reviews: 2000 questions with 50000 reviews give
  // 20, so 100 batches an epoch and max(5, 10) = 10 epochs, 1000 steps.
  const size_t perBatch = std::max<size_t>(1, kBatchReviews * training.size() / trainingReviews);
  const size_t batchesPerEpoch = (training.size() + perBatch - 1) / perBatch;
  const size_t epochs = std::max<size_t>(kEpochs, (kMinSteps + batchesPerEpoch - 1) / batchesPerEpoch);
  const double totalSteps = static_cast<double>(epochs * batchesPerEpoch);
  std::mt19937_64 random(kShuffleSeed);
  size_t step = 0;
  for (size_t epoch = 0; epoch < epochs; ++epoch) {
    std::shuffle(training.begin(), training.end(), random);
    for (size_t begin = 0; begin < training.size(); begin += perBatch) {
      // Cancellation is seen before each batch, so it waits for one batch at most.
      if (cancel) return false;
      const size_t count = std::min(perBatch, training.size() - begin);
      const LossGradient batch = MeanLoss(history, adam.Current(), &training[begin], count, threads);
      // Cosine annealing of the learning rate over the whole fit.
      adam.Step(batch.gradient, kLearningRate * 0.5 * (1 + std::cos(M_PI * step / totalSteps)));
      ++step;
      // Progress is the fraction of steps done, 0 to 1.
      if (progress) progress(step / totalSteps);
    }
  }
  return true;
}

}  // namespace

FitResult FitParameters(const ReviewHistory& history, const std::atomic<bool>& cancel,
                        const FitProgress& progress, int threads) {
  assert(threads >= 1);
  FitResult result;
  std::vector<uint32_t> training;
  for (size_t q = 0; q < history.QuestionCount(); ++q) {
    const size_t predicted = history.End(q) - history.Begin(q) - 1;
    (IsHeldOut(history.questions[q]) ? result.heldOutReviews : result.trainingReviews) += predicted;
    if (!IsHeldOut(history.questions[q]) && predicted > 0) training.push_back(static_cast<uint32_t>(q));
  }
  // Too little data on either side ends the fit early, and the result keeps FitResult's default
  // outcome.
  if (history.reviews.size() < kMinFitAnswers || history.QuestionCount() < kMinFitQuestions ||
      result.heldOutReviews == 0 || result.trainingReviews == 0)
    return result;
  Adam adam(kDefaultParameters);
  if (!Train(history, std::move(training), result.trainingReviews, cancel, progress, threads, adam)) {
    result.outcome = FitResult::Cancelled;
    return result;
  }
  result.outcome = FitResult::Fitted;
  result.parameters = adam.Current();
  // Both losses are taken on held-out questions, so the fitted set is judged on questions it was
  // not trained on.
  result.defaultLoss = LogLoss(history, kDefaultParameters, true);
  result.fittedLoss = LogLoss(history, result.parameters, true);
  return result;
}

// Cancels first so that the join returns after one batch at most, and the worker never outlives
// the members it uses.
ParameterFit::~ParameterFit() {
  Cancel();
  if (m_worker.joinable()) m_worker.join();
}

// Precondition: no worker is running. The history is moved into the object because the worker
// reads it through this.
void ParameterFit::Start(ReviewHistory history, FitProgress progress) {
  assert(!m_worker.joinable());
  m_history = std::move(history);
  m_cancel = false;
  m_finished = false;
  m_worker = std::thread([this, progress = std::move(progress)] {
    m_result = FitParameters(m_history, m_cancel, progress);
    // Set after the result is written.
    m_finished = true;
  });
}

// Joins the worker if one is running; a later call returns the same stored result.
FitResult ParameterFit::Wait() {
  if (m_worker.joinable()) m_worker.join();
  return m_result;
}
