# What `make install` and the Debian package put where, under the prefix: the three
# programs in bin/, the delivered files in share/dravimol (an installed program
# finds them from its own place, ../share/dravimol), the manual pages, the bash
# completion of dravimol-dict, and the copyright and changelog.
install(TARGETS dravimol dravimol-dict disknote RUNTIME DESTINATION bin)
# Locks and replacement markers left by the import belong to the build's folder.
install(DIRECTORY ${DRAVIMOL_DIST}/dravimol/ DESTINATION share/dravimol
  PATTERN "*.lck" EXCLUDE PATTERN "*.rpl" EXCLUDE)
foreach(page ${DRAVIMOL_MAN_PAGES})
  install(FILES ${page}.gz DESTINATION share/man/man1)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/dravimol-dict.bash
  DESTINATION share/bash-completion/completions RENAME dravimol-dict)

# The changelog's first entry is this version: the package and --version agree.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^dravimol \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION} of project(): "
                      "add an entry for it")
endif()
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_CURRENT_LIST_DIR}/changelog ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${changelog_gz} DESTINATION share/doc/dravimol)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME dravimol)
