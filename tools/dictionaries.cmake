# The delivered dictionaries in the distribution folder, imported from Debian's
# FreeDict packages by this build's own dravimol-dict (an optimised one: this file is
# part of the user build only).
#
# A dictionary is imported again only when its FreeDict files or the code the import
# runs change: the rule depends on those sources, not on the executable, which also
# relinks when an unrelated library (the screen, say) changes.
set(dist_folder ${DRAVIMOL_DIST}/dravimol)
set(freedict_folder /usr/share/dictd)

file(GLOB_RECURSE import_code CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/import/*.cpp ${PROJECT_SOURCE_DIR}/tools/import/*.h
  ${PROJECT_SOURCE_DIR}/tools/dravimol-dict/*.cpp ${PROJECT_SOURCE_DIR}/tools/dravimol-dict/*.h
  ${PROJECT_SOURCE_DIR}/src/dictionary/*.cpp ${PROJECT_SOURCE_DIR}/src/dictionary/*.h
  ${PROJECT_SOURCE_DIR}/src/config/*.cpp ${PROJECT_SOURCE_DIR}/src/config/*.h
  ${PROJECT_SOURCE_DIR}/src/encoding/*.cpp ${PROJECT_SOURCE_DIR}/src/encoding/*.h
  ${PROJECT_SOURCE_DIR}/src/pc/*.cpp ${PROJECT_SOURCE_DIR}/src/pc/*.h)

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
    COMMAND $<TARGET_FILE:dravimol-dict> import --from dictd ${index} --name ${name} --dir ${dist_folder} --force ${ARGN}
    DEPENDS ${import_code} ${index} ${text}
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
  COMMAND $<TARGET_FILE:dravimol-dict> table ${template_source} ${dist_folder}/dravimol.sbs
  DEPENDS ${import_code} ${template_source}
  COMMENT "Building the template substitution table dravimol.sbs"
  VERBATIM)
list(APPEND dictionary_outputs ${dist_folder}/dravimol.sbs)

add_custom_target(dictionaries ALL DEPENDS ${dictionary_outputs})
add_dependencies(dictionaries dravimol-dict)
add_dependencies(dist dictionaries)
