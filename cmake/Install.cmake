# Installation: the executable, its content, the desktop entry, the AppStream metainfo, the
# icons and the man page, and the .deb and .tar.gz that CPack makes of them
# (docs/architecture.md, "Installation").

set(RC_APP_ID com.ricochetworks.ricochet)
set(RC_HOMEPAGE https://ricochetworks.example.com)
set(RC_RELEASE_DATE 2026-12-24)
set(RC_ICON_SIZES 16 32 48 64 128 256 512)

# The icons, drawn from an art recipe by the engine's own painter.
set(icon_files "")
foreach(size ${RC_ICON_SIZES})
  list(APPEND icon_files ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/ricochet.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND rc_draw_icons ${CMAKE_SOURCE_DIR}/content art/icon.json
    ${CMAKE_BINARY_DIR}/icons/hicolor ${RC_ICON_SIZES}
  DEPENDS rc_draw_icons ${CMAKE_SOURCE_DIR}/content/art/icon.json
  COMMENT "Drawing the icons")
add_custom_target(rc_icons ALL DEPENDS ${icon_files})

# The man page, made of --help and --version.
find_program(RC_HELP2MAN help2man)
set(man_page ${CMAKE_BINARY_DIR}/man/ricochet.6)
if(RC_HELP2MAN)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${RC_HELP2MAN} --section=6 --no-info --no-discard-stderr
      "--name=a physics puzzle-shooter" --output=${man_page} $<TARGET_FILE:ricochet>
    DEPENDS ricochet
    COMMENT "Writing the man page")
  add_custom_target(rc_man ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man not found: no man page is made (apt-get install help2man)")
endif()

# The pictures the metainfo names, to be put on the homepage:
# cmake --build build --target rc_screenshots
set(shots ${CMAKE_BINARY_DIR}/screenshots)
add_custom_target(rc_screenshots
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${shots}/data
  COMMAND ricochet --headless --scene Level1 --data-dir ${shots}/data
    --replay ${CMAKE_SOURCE_DIR}/content/replays/Level1.replay
    --screenshot 60:${shots}/level1.png --screenshot 440:${shots}/completion.png
  COMMENT "Taking the screenshots of the metainfo")

configure_file(${CMAKE_SOURCE_DIR}/dist/${RC_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${RC_APP_ID}.metainfo.xml @ONLY)

install(TARGETS ricochet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ricochet/content)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${RC_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${RC_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# cpack -G DEB or -G TGZ in the build folder. The .deb's library dependencies come from
# dpkg-shlibdeps (SDL2 and its ttf, mixer and image libraries, Box2D, SQLite, the C++
# runtime); the fonts are read by path, so they are named.
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME ricochet)
set(CPACK_PACKAGE_VENDOR "Ricochet Works")
set(CPACK_PACKAGE_CONTACT "Ricochet Works <games@ricochetworks.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${RC_HOMEPAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)

# The installed game, started from another folder, and its desktop files.
add_test(NAME installed_game
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check_install.sh ${CMAKE_BINARY_DIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/ricochet/content ${PROJECT_VERSION})
add_test(NAME deb_package COMMAND ${CMAKE_SOURCE_DIR}/scripts/check_package.sh ${CMAKE_BINARY_DIR})
# Both install the build, which rewrites its install_manifest.txt.
set_tests_properties(installed_game deb_package PROPERTIES RESOURCE_LOCK rc_install)
