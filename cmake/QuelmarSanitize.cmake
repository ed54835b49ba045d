# Checking builds.
#
# QUELMAR_SANITIZE: sanitizers for every target, as -fsanitize takes them
# ("address,undefined"); undefined behaviour stops the program.
# QUELMAR_FUZZ: the libFuzzer targets of tests/fuzz, with coverage of the
# project's code; needs a compiler that links -fsanitize=fuzzer (clang).
set(QUELMAR_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
option(QUELMAR_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(QUELMAR_SANITIZE)
  add_compile_options(-fsanitize=${QUELMAR_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUELMAR_SANITIZE})
  if(QUELMAR_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()

set(QUELMAR_HAS_LIBFUZZER OFF)
if(QUELMAR_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }"
    QUELMAR_LINKS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(QUELMAR_LINKS_LIBFUZZER)
    set(QUELMAR_HAS_LIBFUZZER ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  else()
    message(WARNING "QUELMAR_FUZZ: ${CMAKE_CXX_COMPILER} does not link -fsanitize=fuzzer; no fuzz targets")
  endif()
endif()
