# What an install puts where (GNUInstallDirs), and the Debian package (CPack).
# The executables' own install() rules sit beside their targets; the files
# below come from dist/.
#
#   bin/quelmar, bin/quelmar-sim
#   share/quelmar/config/zodozTarvo.ini       the default configuration
#   share/quelmar/doc/                         the user guide: Quelmar_Help*.qch
#                                              and the collections Quelmar_Help*.qhc
#                                              with them registered (doc/)
#   share/applications/, share/metainfo/     desktop entry, AppStream metainfo
#   share/icons/hicolor/                       the icon, scalable and 16-64 px
#   share/man/man1/                            quelmar.1, quelmar-sim.1
#   share/quelmar/dashboard/                   the monitoring dashboard
#   lib/systemd/user/quelmar.service           the service without windows, per user
#   lib/systemd/system/quelmar@.service        the same as a system service, per device
#   lib/sysusers.d/quelmar.conf                its user
#   (none of the services is enabled by the install)
#
# Translations are compiled into the console's resources.

set(QUELMAR_APP_ID org.quelmar.Quelmar)
set(QUELMAR_DIST_DIR ${CMAKE_SOURCE_DIR}/dist)

# The version the console shows: "2.23.06." and "113" in device/version.h.
file(STRINGS ${CMAKE_SOURCE_DIR}/device/version.h QUELMAR_VERSION_LINES REGEX "#define QUELMAR_VERSION_")
string(REGEX REPLACE ".*QUELMAR_VERSION_BASE \"([^\"]*)\".*" "\\1" QUELMAR_VERSION_BASE "${QUELMAR_VERSION_LINES}")
string(REGEX REPLACE ".*QUELMAR_VERSION_BUILD \"([^\"]*)\".*" "\\1" QUELMAR_VERSION_BUILD "${QUELMAR_VERSION_LINES}")
set(QUELMAR_FULL_VERSION "${QUELMAR_VERSION_BASE}${QUELMAR_VERSION_BUILD}")

install(FILES ${QUELMAR_DIST_DIR}/zodozTarvo.ini DESTINATION ${QUELMAR_INSTALL_DATADIR}/config)
# The console opens these collections read-only: an installed help folder is
# not the user's to change.
install(FILES ${QUELMAR_HELP_FILES} DESTINATION ${QUELMAR_INSTALL_DATADIR}/doc)
install(FILES ${QUELMAR_DIST_DIR}/${QUELMAR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUELMAR_DIST_DIR}/${QUELMAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${QUELMAR_DIST_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The service without windows: units that name the installed console, and
# the dashboard for the metrics it serves.
set(QUELMAR_INSTALL_FULL_BINDIR ${CMAKE_INSTALL_FULL_BINDIR})
foreach(unit quelmar.service quelmar@.service)
  configure_file(${QUELMAR_DIST_DIR}/${unit}.in ${CMAKE_CURRENT_BINARY_DIR}/dist/${unit} @ONLY)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/quelmar.service DESTINATION lib/systemd/user)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/quelmar@.service DESTINATION lib/systemd/system)
install(FILES ${QUELMAR_DIST_DIR}/quelmar.sysusers DESTINATION lib/sysusers.d RENAME quelmar.conf)
install(FILES ${QUELMAR_DIST_DIR}/quelmar-dashboard.json DESTINATION ${QUELMAR_INSTALL_DATADIR}/dashboard)

# Man pages, compressed the way Debian keeps them.
set(QUELMAR_MAN_PAGES)
foreach(page quelmar quelmar-sim)
  set(man ${CMAKE_CURRENT_BINARY_DIR}/dist/${page}.1)
  configure_file(${QUELMAR_DIST_DIR}/${page}.1.in ${man} @ONLY)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND gzip -9 -n -k -f ${man}
    DEPENDS ${man}
    COMMENT "Compressing the man page ${page}.1"
    VERBATIM)
  list(APPEND QUELMAR_MAN_PAGES ${man}.gz)
endforeach()
add_custom_target(quelmar_man_pages ALL DEPENDS ${QUELMAR_MAN_PAGES})
install(FILES ${QUELMAR_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# `cmake --build build --target package` (or `cpack -G DEB` in build/) makes
# quelmar_<version>_<arch>.deb; its dependencies are worked out from the
# executables' shared libraries by dpkg-shlibdeps.
set(QUELMAR_PACKAGE_MAINTAINER "Quelmar developers" CACHE STRING
  "The Debian package's Maintainer field (name <e-mail>)")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelmar)
set(CPACK_PACKAGE_VERSION ${QUELMAR_FULL_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUELMAR_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console for the microstepper combiner-synthesizer")
set(CPACK_PACKAGE_DESCRIPTION
"Quelmar is the desktop console for the four-input frequency and time-signal
combiner-synthesizer (variants Korvel-Tarvo and Korvel-TarvoM) wired to the PC
by a serial port. It finds the device on any port, polls and shows its state
per input channel, commands it, downloads its journal, plots the channels'
frequency differences and the temperature, and keeps daily message and
parameter logs, in English or Russian.

The package also holds quelmar-sim, which simulates the device on a
pseudo-terminal.

The operator must be a member of the group dialout to open serial ports.

quelmar --headless runs the console without windows as a service (systemd
units for a user and, per device, for the system; neither is enabled), with a
read-only metrics endpoint for Prometheus when configured.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
include(CPack)
