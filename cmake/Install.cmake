# What `cmake --install` puts on a computer, and the .deb CPack makes of it:
# the logger, the GPS feed simulator, their manual pages (their --help
# rendered by help2man), the bundled help pages, a desktop entry and its icon.
include(GNUInstallDirs)

install(TARGETS morvane morvane-gps-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/C/Morvane/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvane/help)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/morvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/morvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

find_program(HELP2MAN help2man REQUIRED)
set(MORVANE_MAN_PAGES)
function(morvane_man_page target summary)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  # HOME=~ so that the page shows the per-user default folders as ~/..., not
  # the home of whoever built it.
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=~
            ${HELP2MAN} --no-info --no-discard-stderr --version-string=${PROJECT_VERSION} --name=${summary}
            --output=${page} $<TARGET_FILE:${target}>
    DEPENDS ${target}
    COMMENT "Rendering ${target} --help as a manual page"
    VERBATIM)
  set(MORVANE_MAN_PAGES ${MORVANE_MAN_PAGES} ${page} PARENT_SCOPE)
endfunction()
morvane_man_page(morvane "event logger for oceanographic survey cruises")
morvane_man_page(morvane-gps-sim "GPS feed simulator for trying the Morvane logger")
add_custom_target(man_pages ALL DEPENDS ${MORVANE_MAN_PAGES})
install(FILES ${MORVANE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR "Pelorin survey programme")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Event logger for oceanographic survey cruises")
# One string: set() with several would join them with ";", which apt shows.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Morvane logs, one line per event, what was done where and when on a survey cruise: CTD casts, net tows,\n"
    "station arrivals, sightings. Each event gets a cruise-wide event number shared by all logging computers,\n"
    "the position and UTC time from the ship's NMEA feed and the survey line and station, and is appended to\n"
    "CSV and HTML cruise logs on the shared drive and in the program folder. Includes morvane-gps-sim, a GPS\n"
    "feed for trying the logger without a receiver.")
set(CPACK_PACKAGE_CONTACT "Pelorin survey data team <morvane@pelorin.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries it links come from dpkg-shlibdeps; Qt's platform plugins
# (the X11 and Wayland windows) are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "socat")
include(CPack)
