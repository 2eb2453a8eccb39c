# The delivered dictionaries in ${CMAKE_BINARY_DIR}/dist/dravimol.
#
# Importing deu-eng takes a while, so the copy of dravimol-dict that builds them is
# an optimised one without sanitizers: unless this build is already such a build,
# the same sources are configured a second time under build/release (Release,
# DRAVIMOL_SANITIZE off, tools only) and only dravimol-dict is built there. That
# build runs every time but relinks only when a source changed, and the
# dictionaries depend on its executable and on the FreeDict files, so they are
# imported again only when one of those changed.
set(dist_folder ${CMAKE_BINARY_DIR}/dist/dravimol)
set(freedict_folder /usr/share/dictd)

if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT DRAVIMOL_SANITIZE)
  set(importer $<TARGET_FILE:dravimol-dict>)
  set(importer_target dravimol-dict)
else()
  include(ExternalProject)
  set(release_folder ${CMAKE_BINARY_DIR}/release)
  # Under make, $(MAKE) lets the inner build share the outer build's jobs.
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(release_build_command $(MAKE) -C ${release_folder} dravimol-dict)
  else()
    set(release_build_command ${CMAKE_COMMAND} --build ${release_folder} --target dravimol-dict)
  endif()
  ExternalProject_Add(dravimol_dict_release
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${release_folder}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DDRAVIMOL_SANITIZE=OFF -DDRAVIMOL_TOOLS_ONLY=ON
               -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    BUILD_COMMAND ${release_build_command}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${release_folder}/dravimol-dict)
  set(importer ${release_folder}/dravimol-dict)
  set(importer_target dravimol_dict_release)
endif()

set(dictionary_outputs)

# add_delivered_dictionary(NAME FREEDICT-PAIR [import options...])
function(add_delivered_dictionary name pair)
  set(index ${freedict_folder}/freedict-${pair}.index)
  set(text ${freedict_folder}/freedict-${pair}.dict.dz)
  if(NOT EXISTS ${index} OR NOT EXISTS ${text})
    message(WARNING "FreeDict ${pair} is not installed (scripts/setup installs it): no ${name} dictionary")
    return()
  endif()
  set(outputs)
  foreach(ext ndx sfx rec sbs)
    list(APPEND outputs ${dist_folder}/${name}.${ext})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_folder}
    COMMAND ${importer} import --from dictd ${index} --name ${name} --dir ${dist_folder} --force ${ARGN}
    DEPENDS ${importer} ${importer_target} ${index} ${text}
    COMMENT "Importing the ${name} dictionary from FreeDict ${pair}"
    VERBATIM)
  set(dictionary_outputs ${dictionary_outputs} ${outputs} PARENT_SCOPE)
endfunction()

add_delivered_dictionary(daneng dan-eng)
add_delivered_dictionary(engspa eng-spa --drop-cut-phrases)
add_delivered_dictionary(gereng deu-eng)
add_delivered_dictionary(poreng por-eng)
add_delivered_dictionary(croeng hrv-eng --headwords-cut-at 50)
add_delivered_dictionary(ruseng eng-rus --reverse)

# The template table for dictionaries that users create, from its readable source.
set(template_source ${PROJECT_SOURCE_DIR}/data/dictionaries/dravimol.sbs.txt)
add_custom_command(OUTPUT ${dist_folder}/dravimol.sbs
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_folder}
  COMMAND ${importer} table ${template_source} ${dist_folder}/dravimol.sbs
  DEPENDS ${importer} ${importer_target} ${template_source}
  COMMENT "Building the template substitution table dravimol.sbs"
  VERBATIM)
list(APPEND dictionary_outputs ${dist_folder}/dravimol.sbs)

add_custom_target(dictionaries ALL DEPENDS ${dictionary_outputs})
if(TARGET dist)
  add_dependencies(dist dictionaries)
endif()
