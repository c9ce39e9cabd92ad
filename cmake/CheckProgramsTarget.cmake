# Run as a test: the "programs" target, which the README's run command
# builds, makes both programs, the sample templates and the help files, and
# compiles nothing of the tests, benchmarks or fuzz targets.
execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -t commands programs
  OUTPUT_VARIABLE commands ERROR_VARIABLE problem RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The programs target cannot be listed: ${problem}")
endif()
foreach(needed "-o bin/homelex " "-o bin/amorta " "tools/homelex-samples " "HLX.HLP")
  string(FIND "${commands}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The programs target does not run \"${needed}\"")
  endif()
endforeach()
foreach(unwanted "${SOURCE_DIR}/tests/" "${SOURCE_DIR}/bench/" " -o tests/" " -o bench/" " -o fuzz/")
  string(FIND "${commands}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${commands}" ${at} 200 excerpt)
    message(FATAL_ERROR "The programs target builds a test or benchmark: ...${excerpt}")
  endif()
endforeach()
