#pragma once
// Forward-mode dual numbers: a value with its exact partial derivatives by N
// inputs, carried through arithmetic, exp and log. The memory model is
// written once over its scalar type; with Dual it yields the gradient of the
// log loss by every parameter in the same pass as the loss. Comparisons are
// left to the caller, on Value().
#include <array>
#include <cmath>

template <int N>
struct Dual {
  double value = 0;
  std::array<double, N> grad{};

  Dual() = default;
  Dual(double v) : value(v) {}  // a constant: no derivative
  // Input `index` among the N, at `v`.
  static Dual Variable(double v, int index) {
    Dual x(v);
    x.grad[index] = 1;
    return x;
  }

  Dual& operator+=(const Dual& b) {
    value += b.value;
    for (int i = 0; i < N; ++i) grad[i] += b.grad[i];
    return *this;
  }
  Dual& operator-=(const Dual& b) {
    value -= b.value;
    for (int i = 0; i < N; ++i) grad[i] -= b.grad[i];
    return *this;
  }
  Dual& operator*=(const Dual& b) {
    for (int i = 0; i < N; ++i) grad[i] = grad[i] * b.value + value * b.grad[i];
    value *= b.value;
    return *this;
  }
  Dual& operator/=(const Dual& b) {
    const double inverse = 1 / b.value;
    value *= inverse;
    for (int i = 0; i < N; ++i) grad[i] = (grad[i] - value * b.grad[i]) * inverse;
    return *this;
  }
};

// Value of a scalar of the model, dual or plain.
inline double Value(double x) { return x; }
template <int N>
double Value(const Dual<N>& x) {
  return x.value;
}

template <int N>
Dual<N> operator+(Dual<N> a, const Dual<N>& b) {
  return a += b;
}
template <int N>
Dual<N> operator-(Dual<N> a, const Dual<N>& b) {
  return a -= b;
}
template <int N>
Dual<N> operator*(Dual<N> a, const Dual<N>& b) {
  return a *= b;
}
template <int N>
Dual<N> operator/(Dual<N> a, const Dual<N>& b) {
  return a /= b;
}
template <int N>
Dual<N> operator+(Dual<N> a, double b) {
  a.value += b;
  return a;
}
template <int N>
Dual<N> operator+(double a, Dual<N> b) {
  return b + a;
}
template <int N>
Dual<N> operator-(Dual<N> a, double b) {
  a.value -= b;
  return a;
}
template <int N>
Dual<N> operator-(Dual<N> a) {
  a.value = -a.value;
  for (double& g : a.grad) g = -g;
  return a;
}
template <int N>
Dual<N> operator-(double a, const Dual<N>& b) {
  return -b + a;
}
template <int N>
Dual<N> operator*(Dual<N> a, double b) {
  a.value *= b;
  for (double& g : a.grad) g *= b;
  return a;
}
template <int N>
Dual<N> operator*(double a, Dual<N> b) {
  return b * a;
}
template <int N>
Dual<N> operator/(Dual<N> a, double b) {
  return a * (1 / b);
}
template <int N>
Dual<N> operator/(double a, const Dual<N>& b) {
  return Dual<N>(a) / b;
}

// f(x) with f'(x) = slope: the chain rule for every function below.
template <int N>
Dual<N> Chain(Dual<N> x, double fx, double slope) {
  x.value = fx;
  for (double& g : x.grad) g *= slope;
  return x;
}
template <int N>
Dual<N> exp(const Dual<N>& x) {
  const double e = std::exp(x.value);
  return Chain(x, e, e);
}
template <int N>
Dual<N> log(const Dual<N>& x) {
  return Chain(x, std::log(x.value), 1 / x.value);
}
