#pragma once
// The fuzz targets' one way to fail: a property that does not hold names
// itself on standard error and aborts, which AFL++ keeps as a crash and the
// corpus test reports as a failure. Kept in release builds, unlike assert.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(property)                                                                      \
  do {                                                                                            \
    if (!(property)) {                                                                            \
      std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__, #property); \
      std::abort();                                                                               \
    }                                                                                             \
  } while (false)
