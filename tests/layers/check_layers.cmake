# Checks the layer order of src/: every file includes only its own folder, the layers
# below it and program/machine.h, except for the crossings declared below.
#   pc -> encoding -> screen, dictionary, config -> popup, keyboard -> resident -> host
# terminal/, the terminal library of programs on the emulated PC, lies on pc and encoding;
# host/ and disknote/ use it, and disknote nothing else of dravimol.
# config also uses the screen (messages in the window) and the dictionary identities.
# morphology implements the base-form service the dictionary declares; only host/, the
# platform, injects it.
# Only resident/ and host/, which own the program object, include program/program.h.
#   cmake -DSOURCE_DIR=<src> -P check_layers.cmake
set(below_pc "")
set(below_encoding pc)
set(below_terminal pc encoding)
set(below_screen pc encoding)
set(below_dictionary pc encoding)
set(below_config pc encoding screen dictionary)
set(below_popup pc encoding screen dictionary config)
set(below_keyboard pc encoding screen dictionary config)
set(below_resident pc encoding screen dictionary config popup keyboard program)
set(below_morphology pc encoding dictionary)
set(below_host pc encoding terminal screen dictionary config popup keyboard resident program morphology)
set(below_disknote pc encoding terminal)
set(below_program pc encoding screen dictionary config popup keyboard)

# The includes against the order that the program's shared state makes by design, one
# a line: the file, the header it includes, and why. Every other crossing is a fault,
# and so is a line here that no longer names one.
set(declared_crossings
  "config/message_file.cpp | popup/popup_state.h | a message box stands in the pop-up window, at the corner the window was placed at"
  "screen/line_editor.cpp | keyboard/keyboard_state.h | F8 in a field flips the Russian keyboard switch of the layouts"
  "keyboard/accent_chooser.cpp | popup/popup_state.h | the accent chooser hands its letter to the typing pump, as a pop-up does"
  "program/program.h | resident/resident_state.h | the program object holds every subsystem's state, the resident core's too"
)

# The declared crossings as "file: header", the form the faults are found in.
set(declared "")
foreach(entry ${declared_crossings})
  if(NOT entry MATCHES "^([^ |]+) \\| ([^ |]+) \\| [^|]+$")
    message(FATAL_ERROR "a declared crossing is \"file | header | why\": ${entry}")
  endif()
  list(APPEND declared "${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
endforeach()

set(faults "")
set(seen "")
foreach(layer pc encoding terminal screen dictionary config morphology popup keyboard resident host program disknote)
  file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/([^\"]+)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 folder)
      list(GET parts 1 header)
      if(folder STREQUAL layer OR "${folder}/${header}" STREQUAL "program/machine.h")
        continue()
      endif()
      list(FIND below_${layer} ${folder} at)
      if(NOT at EQUAL -1)
        continue()
      endif()
      list(FIND declared "${shown}: ${folder}/${header}" declared_at)
      if(declared_at EQUAL -1)
        list(APPEND faults "${shown}: ${folder}/${header}")
      else()
        list(APPEND seen "${shown}: ${folder}/${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(stale ${declared})
if(seen)
  list(REMOVE_ITEM stale ${seen})
endif()

set(report "")
if(faults)
  list(JOIN faults "\n  " text)
  string(APPEND report "includes against the layer order:\n  ${text}\n")
endif()
if(stale)
  list(JOIN stale "\n  " text)
  string(APPEND report "declared crossings that no file makes any more:\n  ${text}\n")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "every include of src/ keeps the layer order or is a declared crossing")
