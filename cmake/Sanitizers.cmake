# The robustness builds, each in its own build folder and with clang:
#
#   LEXITOR_SANITIZE  every library, program and test with AddressSanitizer and
#                     UndefinedBehaviorSanitizer (tools/sanitize runs the test suite so)
#   LEXITOR_FUZZ      the same, and the fuzz targets of fuzz/ with libFuzzer (tools/fuzz);
#                     the program's code is instrumented for the fuzzer's coverage
#
# An error of either sanitizer ends the program with a report, so a test or a fuzz run that
# meets one fails.
option(LEXITOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
option(LEXITOR_FUZZ "Build the fuzz targets of fuzz/ with libFuzzer (clang; sanitizers on)" OFF)

if(LEXITOR_SANITIZE OR LEXITOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The sanitizer and fuzz builds need clang: configure with -DCMAKE_CXX_COMPILER=clang++.")
  endif()
  set(LEXITOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                              -fno-omit-frame-pointer)
  add_compile_options(${LEXITOR_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

if(LEXITOR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
