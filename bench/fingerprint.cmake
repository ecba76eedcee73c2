# Writes OUT, a header defining NAME as the SHA-256 of the files in SOURCES (a list
# separated by ','), and leaves OUT untouched when the sum did not change, so that nothing
# that includes it is rebuilt for nothing.
string(REPLACE "," ";" files "${SOURCES}")
set(sums "")
foreach(file IN LISTS files)
  file(SHA256 "${file}" sum)
  string(APPEND sums "${sum}\n")
endforeach()
string(SHA256 total "${sums}")
set(text "#pragma once\n// Made by the build (fingerprint.cmake).\n#define ${NAME} \"${total}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
