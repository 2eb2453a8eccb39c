# The Russian dictionary's character files: its Cyrillic glyphs for character set 1
# (ruseng.cch) and set 2 (ruseng.rch), drawn from Debian's code page 866 console font.
include(${PROJECT_SOURCE_DIR}/tools/fonts/console_fonts.cmake)

set(character_files)
foreach(set_and_file "1;ruseng.cch" "2;ruseng.rch")
  list(GET set_and_file 0 set)
  list(GET set_and_file 1 file)
  add_custom_command(
    OUTPUT ${DIST_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_DIR}
    COMMAND dravimol-data-builder cyrillic-set-${set} ${CYRILLIC_FONT_8X16} ${DIST_DIR}/${file}
    DEPENDS dravimol-data-builder ${CYRILLIC_FONT_8X16}
    COMMENT "Building dist/dravimol/${file}")
  list(APPEND character_files ${DIST_DIR}/${file})
endforeach()

add_custom_target(character_files DEPENDS ${character_files})
add_dependencies(dist character_files)
