# The Debian package: cmake --build build --target deb  ->  build/chorewell_<version>_<arch>.deb
#
#   /usr/bin/Chorewell                         the launcher (finds CWL in ../lib/chorewell)
#   /usr/lib/chorewell/CWL, chorewell-cli, chorewell-sync  the programs
#   /usr/lib/chorewell/Chorewell.mdb           the empty template each user's task file is copied from
#   /usr/share/applications, metainfo, icons   the menu entry, AppStream data, hicolor icons drawn by our icon code
#                                              (sizes, scalable, and the symbolic one the notification area uses)
#   /usr/share/dbus-1/services                 how the session bus starts CWL (no per-user file in this layout)
#   /usr/share/man/man1, /usr/share/doc        the manual page, copyright and changelog
#
# The install rules below are the package's layout; nothing else in the project installs files.
# Read once every folder has been added, so every program target exists.

set(CHOREWELL_APP_ID com.vantrey.Chorewell)
set(CHOREWELL_PACKAGE_LIBDIR lib/chorewell)
set(CHOREWELL_PACKAGE_CWL /usr/${CHOREWELL_PACKAGE_LIBDIR}/CWL)
set(CHOREWELL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(staging ${CMAKE_BINARY_DIR}/packaging)

# Directories as dpkg expects them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(data_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The deb target builds what the package needs; installing must not rebuild every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The theme's icons: the program's icon at each size and scalable, and the notification area's symbolic icon.
set(icon_outputs ${staging}/icons/scalable/apps/${CHOREWELL_APP_ID}.svg
                 ${staging}/icons/symbolic/apps/${CHOREWELL_APP_ID}-symbolic.svg)
foreach(size ${CHOREWELL_ICON_SIZES})
    list(APPEND icon_outputs ${staging}/icons/${size}x${size}/apps/${CHOREWELL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}/icons
    COMMAND render_icons theme ${staging}/icons ${CHOREWELL_APP_ID} ${CHOREWELL_ICON_SIZES}
    DEPENDS render_icons COMMENT "Package icons")

# A fresh template: the one beside the built CWL may hold the developer's tasks.
add_custom_command(OUTPUT ${staging}/Chorewell.mdb
    COMMAND ${CMAKE_COMMAND} -E rm -f ${staging}/Chorewell.mdb
    COMMAND make_task_database ${staging}/Chorewell.mdb
    DEPENDS make_task_database COMMENT "Package task file template")

configure_file(${CMAKE_SOURCE_DIR}/packaging/${CHOREWELL_APP_ID}.metainfo.xml.in
               ${staging}/${CHOREWELL_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/com.vantrey.CWL.service.in ${staging}/com.vantrey.CWL.service @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${staging}/changelog @ONLY)

# Debian wants the changelog and manual page compressed, with no time stamp so the package builds the same twice.
set(compressed ${staging}/changelog.gz)
add_custom_command(OUTPUT ${staging}/changelog.gz
    COMMAND gzip -9nfk ${staging}/changelog
    DEPENDS ${staging}/changelog ${CMAKE_SOURCE_DIR}/packaging/changelog.in)
set(manual ${CMAKE_SOURCE_DIR}/docs/Chorewell.1)
# Configure again when the manual page comes or goes (the folder changes with it).
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs)
if(EXISTS ${manual})
    add_custom_command(OUTPUT ${staging}/Chorewell.1.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${manual} ${staging}/Chorewell.1
        COMMAND gzip -9nf ${staging}/Chorewell.1
        DEPENDS ${manual})
    list(APPEND compressed ${staging}/Chorewell.1.gz)
    install(FILES ${staging}/Chorewell.1.gz DESTINATION share/man/man1 PERMISSIONS ${data_permissions})
endif()

set(programs CWL)
if(TARGET chorewell-cli)
    list(APPEND programs chorewell-cli)
endif()
if(TARGET chorewell-sync)
    list(APPEND programs chorewell-sync)
endif()
install(TARGETS ${programs} DESTINATION ${CHOREWELL_PACKAGE_LIBDIR})
install(TARGETS Chorewell DESTINATION bin)
# Stripped as Debian's own packages are (dh_strip): the compilers' version notes go as well.
set(installed_programs bin/Chorewell)
foreach(program ${programs})
    list(APPEND installed_programs ${CHOREWELL_PACKAGE_LIBDIR}/${program})
endforeach()
foreach(program ${installed_programs})
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program}\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
endforeach()
install(FILES ${staging}/Chorewell.mdb DESTINATION ${CHOREWELL_PACKAGE_LIBDIR} PERMISSIONS ${data_permissions})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CHOREWELL_APP_ID}.desktop DESTINATION share/applications
        PERMISSIONS ${data_permissions})
install(FILES ${staging}/${CHOREWELL_APP_ID}.metainfo.xml DESTINATION share/metainfo PERMISSIONS ${data_permissions})
install(DIRECTORY ${staging}/icons/ DESTINATION share/icons/hicolor FILE_PERMISSIONS ${data_permissions})
install(FILES ${staging}/com.vantrey.CWL.service DESTINATION share/dbus-1/services PERMISSIONS ${data_permissions})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${staging}/changelog.gz DESTINATION share/doc/chorewell
        PERMISSIONS ${data_permissions})
# Overrides, each with its reason.
string(CONCAT overrides
    "# Setup's texts keep their own spelling; the catalogues that hold them are built into every program.\n"
    "chorewell: spelling-error-in-binary Initalizing Initializing [usr/lib/chorewell/*]\n")
if(NOT EXISTS ${manual})
    string(APPEND overrides
        "# The manual page is written with the command-line program; this tree has not got it yet.\n"
        "chorewell: no-manual-page [usr/bin/Chorewell]\n")
endif()
file(REMOVE ${staging}/lintian-overrides)
if(overrides)
    file(WRITE ${staging}/lintian-overrides "${overrides}")
    install(FILES ${staging}/lintian-overrides DESTINATION share/lintian/overrides RENAME chorewell
            PERMISSIONS ${data_permissions})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chorewell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vantrey Software")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantrey Software <${CHOREWELL_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CHOREWELL_WEBSITE})
# A synopsis, then the extended description in lines Debian's tools show unwrapped.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "to-do list for one person, one day at a time"
    "Chorewell keeps your tasks in a task file of your own. Each task has a title,"
    "a description, the day it is due and a state: incomplete, complete, or"
    "special for an open task that should stand out."
    "."
    "The main screen shows one day at a time; a second list shows every overdue"
    "task with the number of days it is late. An icon in the notification area"
    "keeps Chorewell at hand when its window is closed, and it can start at log-on.")
# The libraries come from dpkg-shlibdeps; what is loaded at run time rather than linked is named here: the SQLite
# driver, the windowing plugins (X11 and Wayland), a session bus to be started from, and libsecret, which QtKeychain opens to reach
# the secret service that keeps the sync password (a keyring to serve it is recommended).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, qt6-wayland, default-dbus-session-bus | dbus-session-bus, libsecret-1-0")
# Qt's own catalogues: the standard buttons and dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

add_custom_target(deb
    COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
    DEPENDS ${icon_outputs} ${staging}/Chorewell.mdb ${compressed}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} COMMENT "Debian package" VERBATIM)
add_dependencies(deb ${programs} Chorewell)
