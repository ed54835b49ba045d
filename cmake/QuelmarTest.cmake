# quelmar_add_test(<name> <source> LIBS <libs...>)
# Builds one QtTest executable and registers it with CTest; tests run offscreen
# and find the simulator through QUELMAR_SIM.
function(quelmar_add_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_compile_definitions(${name} PRIVATE
    $<$<TARGET_EXISTS:quelmar-sim>:QUELMAR_SIM_PATH="$<TARGET_FILE:quelmar-sim>">
    QUELMAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
