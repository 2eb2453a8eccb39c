# Checks the layer order of src/: every file includes only its own folder, the layers
# below it, the program's state headers (NAME_state.h) and program/machine.h.
#   pc -> encoding -> screen, dictionary, config -> popup, keyboard -> resident -> host
# config also uses the screen (messages in the window) and the dictionary identities.
# Only resident/ and host/, which own the program object, include program/program.h.
#   cmake -DSOURCE_DIR=<src> -P check_layers.cmake
set(below_pc "")
set(below_encoding pc)
set(below_screen pc encoding)
set(below_dictionary pc encoding)
set(below_config pc encoding screen dictionary)
set(below_popup pc encoding screen dictionary config)
set(below_keyboard pc encoding screen dictionary config)
set(below_resident pc encoding screen dictionary config popup keyboard program)
set(below_host pc encoding screen dictionary config popup keyboard resident program)
set(below_program pc encoding screen dictionary config popup keyboard)

set(faults "")
foreach(layer pc encoding screen dictionary config popup keyboard resident host program)
  file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/([^\"]+)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 folder)
      list(GET parts 1 header)
      if(folder STREQUAL layer OR header MATCHES "_state\\.h$" OR "${folder}/${header}" STREQUAL "program/machine.h")
        continue()
      endif()
      list(FIND below_${layer} ${folder} at)
      if(at EQUAL -1)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        list(APPEND faults "${shown}: ${folder}/${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes against the layer order:\n  ${text}")
endif()
message(STATUS "every include of src/ keeps the layer order")
