# The Debian package, made by CPack from the install rules: `make package` writes
# build/dravimol_<version>_<arch>.deb. dpkg-shlibdeps derives Depends from the
# shared libraries the programs link.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET)
if(NOT deb_arch)
  set(deb_arch unknown)
endif()

# Packages that serve dravimol without being needed by it, one list each; the
# fields join them with commas. Recommended: Debian's Hunspell dictionaries of the
# delivered dictionaries' languages, for the base forms of inflected words (Hunspell
# itself is linked in). Suggested: FreeDict pairs for 'dravimol-dict freedict add'
# (the delivered dictionaries are built into the package).
set(DRAVIMOL_RECOMMENDS
  hunspell-da hunspell-en-us hunspell-de-de hunspell-pt-pt hunspell-pt-br hunspell-ru hunspell-hr)
set(DRAVIMOL_SUGGESTS
  dict-freedict-spa-eng dict-freedict-fra-eng dict-freedict-ita-eng dict-freedict-nld-eng
  dict-freedict-swe-eng dict-freedict-pol-eng dict-freedict-eng-deu dict-freedict-eng-fra)
list(JOIN DRAVIMOL_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
list(JOIN DRAVIMOL_SUGGESTS ", " CPACK_DEBIAN_PACKAGE_SUGGESTS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravimol)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME dravimol_${PROJECT_VERSION}_${deb_arch}.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_arch})
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "dravimol maintainers <maintainers@users.noreply.c-seed-3480cf45.example>")
# The summary, then the long description; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "pop-up bilingual dictionary for text screens
dravimol runs your shell in the terminal and stays beside it: a hot key opens
a window over the program running there, reads the word at the cursor from the
screen, and types the translation you pick back into the program in its place.
It works inside any text program (bash, nano, vi, less), and an inflected
word finds its headword through Hunspell.

Six dictionaries come with it, built from FreeDict: Danish, Spanish, German,
Portuguese, Croatian and Russian with English. dravimol-dict adds any FreeDict
pair Debian has, imports dictd, StarDict and tab-separated dictionaries, and
looks words up from the command line. disknote shows the distribution's
notice.")
set(CPACK_PACKAGE_FILE_NAME dravimol_${PROJECT_VERSION}_${deb_arch})
include(CPack)
