# Debian's console fonts the build turns into the emulated PC's fonts and the
# delivered Cyrillic character files (packages console-data and console-cyrillic,
# which scripts/setup installs).
set(CONSOLE_FONTS /usr/share/consolefonts)
set(ROM_FONT_8X16 ${CONSOLE_FONTS}/default8x16.psf.gz)
set(CP865_FONT_8X14 ${CONSOLE_FONTS}/cp865-8x14.psf.gz)
set(CP850_FONT_8X14 ${CONSOLE_FONTS}/cp850-8x14.psf.gz)
set(CP865_FONT_8X8 ${CONSOLE_FONTS}/cp865-8x8.psf.gz)
set(CP850_FONT_8X8 ${CONSOLE_FONTS}/cp850-8x8.psf.gz)
set(CYRILLIC_FONT_8X16 /usr/share/console-cyrillic/866_8x16.psf)

foreach(font ${ROM_FONT_8X16} ${CP865_FONT_8X14} ${CP850_FONT_8X14} ${CP865_FONT_8X8} ${CP850_FONT_8X8})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Console font ${font} is missing: install the Debian package console-data "
                        "(scripts/setup installs it)")
  endif()
endforeach()
if(NOT EXISTS ${CYRILLIC_FONT_8X16})
  message(FATAL_ERROR "Console font ${CYRILLIC_FONT_8X16} is missing: install the Debian package "
                      "console-cyrillic (scripts/setup installs it)")
endif()
