# Makes a build a fuzzing build: scripts/fuzz.sh has CMake include this file
# right after project(), so that every target gets GCC's coverage calls
# (fuzz/AflCoverage.cpp feeds them to AFL++), while CMake's own checks of the
# compiler, which link without AFL++'s runtime, do not.
add_compile_options(-fsanitize-coverage=trace-pc)
set(TAVREL_AFL_RUNTIME /usr/lib/afl/afl-compiler-rt.o CACHE FILEPATH "" FORCE)
