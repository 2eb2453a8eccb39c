# What `make install` puts where, under the prefix: the three programs in bin/, the
# delivered files in share/dravimol (an installed program finds them from its own
# place, ../share/dravimol), the manual pages and the bash completion of
# dravimol-dict.
install(TARGETS dravimol dravimol-dict disknote RUNTIME DESTINATION bin)
# Locks and replacement markers left by the import belong to the build's folder.
install(DIRECTORY ${DRAVIMOL_DIST}/dravimol/ DESTINATION share/dravimol
  PATTERN "*.lck" EXCLUDE PATTERN "*.rpl" EXCLUDE)
foreach(page ${DRAVIMOL_MAN_PAGES})
  install(FILES ${page}.gz DESTINATION share/man/man1)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/dravimol-dict.bash
  DESTINATION share/bash-completion/completions RENAME dravimol-dict)

